// The "Folder List" pane: a docking pane holding the tree whose only item is
// the path of the chosen cache file, inside a one-pixel frame.
#pragma once

#include "fw/ImageList.h"
#include "kit/docking/DockingControlBar.h"
#include "panes/BrisoltTreeCtrl.h"

class CFileView : public kit::DockingControlBar {
    FW_DECLARE_MESSAGE_MAP()
public:
    static constexpr UINT kTreeId = 310;
    static constexpr DWORD kTreeStyle = 0x50001821;  // child, visible, full-row select, info tips,
                                                     // selection always shown, buttons
    static constexpr UINT kTreeImagesId = 350;       // three 16 x 16 images on magenta

    CFileView();
    ~CFileView() override;

    CBrisoltTreeCtrl* GetTreeCtrl() { return &m_wndFileView; }

    void AdjustLayout() override;

    int OnCreate(CREATESTRUCTW* cs);
    void OnSize(UINT type, int cx, int cy);
    void OnContextMenu(HWND hwnd, POINT point);
    void OnPaint();
    void OnSetFocus(HWND previous);

private:
    CBrisoltTreeCtrl m_wndFileView;
    fw::ImageList m_fileViewImages;
};
