/*
 * Owns one image list handle. Each Create first destroys any list held, Add appends to the current
 * list, and Detach hands the handle out so that the destructor leaves it alone.
 */
#include "fw/ImageList.h"

#include "fw/Module.h"

namespace fw {

BOOL ImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    // Handles taken earlier through GetSafeHandle become invalid here.
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}

BOOL ImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    DeleteImageList();
    HBITMAP bitmap = static_cast<HBITMAP>(
        ::LoadImageW(InstanceHandle(), MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap)
        return FALSE;
    BITMAP info = {};
    ::GetObjectW(bitmap, sizeof info, &info);
    // A 160-pixel-wide bitmap with cx 16 gives 10 images; a partial image is dropped, and a cx of
    // zero or less gives 0.
    const int count = cx > 0 ? info.bmWidth / cx : 0;
    m_hImageList = ImageList_Create(cx, info.bmHeight, ILC_COLOR24 | ILC_MASK, count, grow);
    // If the list cannot be made, the bitmap is still freed and FALSE returned.
    if (m_hImageList)
        ImageList_AddMasked(m_hImageList, bitmap, mask);
    ::DeleteObject(bitmap);
    return m_hImageList != nullptr;
}

int ImageList::Add(HBITMAP bitmap, COLORREF mask)
{
    // With no list, -1 is returned, as for a failed add.
    return m_hImageList ? ImageList_AddMasked(m_hImageList, bitmap, mask) : -1;
}

int ImageList::Add(HICON icon)
{
    return m_hImageList ? ImageList_AddIcon(m_hImageList, icon) : -1;
}

BOOL ImageList::DeleteImageList()
{
    // FALSE means only that no list was held.
    if (!m_hImageList)
        return FALSE;
    ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return TRUE;
}

HIMAGELIST ImageList::Detach()
{
    HIMAGELIST list = m_hImageList;
    m_hImageList = nullptr;
    return list;
}

}  // namespace fw
