// An image list (ImageList_*), destroyed with the object unless detached.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace fw {

class ImageList {
public:
    ImageList() = default;
    ~ImageList() { DeleteImageList(); }
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // From a bitmap resource of images cx wide; mask colour marks the
    // transparent pixels (a masked 24-bit list).
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    int Add(HBITMAP bitmap, COLORREF mask);
    int Add(HICON icon);
    int GetImageCount() const { return m_hImageList ? ImageList_GetImageCount(m_hImageList) : 0; }
    BOOL DeleteImageList();
    HIMAGELIST Detach();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    HIMAGELIST m_hImageList = nullptr;
};

}  // namespace fw
