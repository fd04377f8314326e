// The real main window's "Folder List" pane with its tree and its log pane
// with its list: their settings, their layout, what Open puts in the tree and
// what the log-line message appends.
#include "MainFrameFixture.h"

#include <commctrl.h>

#include <string>

#include "app/Messages.h"
#include "panes/BrisoltListCtrl.h"
#include "panes/BrisoltTreeCtrl.h"
#include "results/QuillarnView.h"
#include "support/Nk2Builder.h"
#include "support/TempFile.h"

namespace {

// Maps the child's screen rectangle into its parent's client coordinates, reading the RECT as two
// POINTs.
RECT RectInParent(HWND child)
{
    RECT r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Widens each UTF-16 unit to one wchar_t. On Windows, where wchar_t is 16 bits, this copies the
// units unchanged.
std::wstring W(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

class MainWindowPanes : public MainFrameTest {
protected:
    // Both accessors dereference the frame's control pointers; the first test checks those
    // pointers equal the panes' own controls.
    CBrisoltTreeCtrl& Tree() { return *m_frame->m_pTreeCtrl; }
    CBrisoltListCtrl& List() { return *m_frame->m_pLogList; }

    // A line as the scan hands it over: stored, then the message.
    void AppendLine(const std::wstring& line)
    {
        m_frame->m_strLogLine = line;
        // The log-line message takes no arguments and reads m_strLogLine. It must return 1.
        EXPECT_EQ(m_frame->SendMessage(UWM_LOG_LINE, 0, 0), 1);
    }
};

TEST_F(MainWindowPanes, BothPanesRegisterWithTheMainWindowWhileCreated)
{
    EXPECT_EQ(m_frame->GetFileView(), &m_frame->m_fileView);
    EXPECT_EQ(m_frame->GetOutputWnd(), &m_frame->m_outputWnd);
    EXPECT_EQ(m_frame->m_pTreeCtrl, m_frame->m_fileView.GetTreeCtrl());
    EXPECT_EQ(m_frame->m_pLogList, m_frame->m_outputWnd.GetListCtrl());
}

TEST_F(MainWindowPanes, TreeSettings)
{
    CBrisoltTreeCtrl& tree = Tree();
    EXPECT_EQ(tree.GetStyle(), 0x50001821u);
    EXPECT_EQ(tree.GetDlgCtrlID(), 310);
    EXPECT_EQ(::GetParent(tree), m_frame->m_fileView.m_hWnd);
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(std::string(tree.GetRuntimeClass()->m_lpszClassName), "CBrisoltTreeCtrl");
    // A normal image list must be present and no state image list. The normal list holds three
    // 16-by-16 images.
    HIMAGELIST images = TreeView_GetImageList(tree, TVSIL_NORMAL);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(TreeView_GetImageList(tree, TVSIL_STATE), nullptr);
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(images, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    EXPECT_EQ(ImageList_GetImageCount(images), 3);
}

// The tree fills the pane's client area less a one-pixel frame; a client
// two pixels wide or less gives it no width.
TEST_F(MainWindowPanes, TreeFillsTheClientAreaLessAOnePixelFrameAtEverySize)
{
    struct Case {
        int paneWidth;
        int treeWidth;
    };
    // One pixel of frame is taken from each side. A pane 200 wide gives a tree 198 wide, and 3
    // gives 1. Widths of 2, 1 and 0 all give 0, never a negative width.
    for (const Case c : {Case{200, 198}, Case{260, 258}, Case{40, 38}, Case{26, 24}, Case{3, 1}, Case{2, 0},
                         Case{1, 0}, Case{0, 0}}) {
        // Resizes the pane itself rather than going through the frame's layout, so the widths are
        // exactly the ones listed.
        m_frame->m_fileView.SetWindowPos(nullptr, 0, 0, c.paneWidth, 300, SWP_NOZORDER | SWP_NOMOVE);
        const RECT tree = RectInParent(Tree());
        EXPECT_EQ(tree.left, 1) << c.paneWidth;
        EXPECT_EQ(tree.top, 1) << c.paneWidth;
        EXPECT_EQ(tree.right - tree.left, c.treeWidth) << c.paneWidth;
        // The height is 300, minus the caption strip, minus one pixel of frame at the top and one
        // at the bottom.
        EXPECT_EQ(tree.bottom - tree.top, 300 - m_frame->m_fileView.GetCaptionHeight() - 2) << c.paneWidth;
    }
}

TEST_F(MainWindowPanes, FrameIsPaintedInTheShadowColourAroundTheTree)
{
    // A synchronous repaint with erase makes the pixels read below the ones just painted.
    m_frame->m_fileView.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    PumpPending();
    HDC dc = ::GetDC(m_frame->m_fileView);
    RECT client;
    m_frame->m_fileView.GetClientRect(&client);
    COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
    EXPECT_EQ(::GetPixel(dc, 0, 0), shadow);
    EXPECT_EQ(::GetPixel(dc, client.right - 1, client.bottom - 1), shadow);
    EXPECT_EQ(::GetPixel(dc, client.right / 2, 0), shadow);
    EXPECT_EQ(::GetPixel(dc, 0, client.bottom / 2), shadow);
    // The four frame samples must be in the shadow colour. The centre lies on the tree, so it must
    // not be.
    EXPECT_NE(::GetPixel(dc, client.right / 2, client.bottom / 2), shadow);
    ::ReleaseDC(m_frame->m_fileView, dc);
}

TEST_F(MainWindowPanes, OpenLeavesTheChosenPathAsTheOnlyItemWithImageZero)
{
    // A one-row file is built and written to two temporary files, so that two Opens run one after
    // the other.
    const Bytes rows = Nk2Builder().Row({Unicode(0x6001, u"ann@example.com")}).Build();
    TempFile first(rows);
    TempFile second(rows);
    ScanFile(W(first.Path()));
    ScanFile(W(second.Path()));
    CBrisoltTreeCtrl& tree = Tree();
    // The second Open replaces the first path, so the tree holds one item showing the second
    // file's path.
    EXPECT_EQ(tree.GetCount(), 1u);
    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root), W(second.Path()));
    TVITEMW tv = {};
    // Reads the image, state, children flag and item data. All must be zero and nothing selected,
    // so Open only adds the path text.
    tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN | TVIF_PARAM;
    tv.stateMask = TVIS_SELECTED | TVIS_EXPANDED | TVIS_STATEIMAGEMASK;
    tv.hItem = root;
    ASSERT_TRUE(TreeView_GetItem(tree, &tv));
    EXPECT_EQ(tv.iImage, 0);
    EXPECT_EQ(tv.iSelectedImage, 0);
    EXPECT_EQ(tv.state & (TVIS_SELECTED | TVIS_EXPANDED | TVIS_STATEIMAGEMASK), 0u);
    EXPECT_EQ(tv.cChildren, 0);
    EXPECT_EQ(tv.lParam, 0);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST_F(MainWindowPanes, AClickSelectsTheItemAndTheSelectionStaysWhenFocusLeaves)
{
    CBrisoltTreeCtrl& tree = Tree();
    // The item is inserted directly, without an Open.
    HTREEITEM item = tree.InsertItem(L"C:\\mail\\Outlook.NK2", 0, 0);
    RECT r;
    TreeView_GetItemRect(tree, item, &r, TRUE);
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // The tree waits for the release before it selects: it is already queued.
    tree.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    // The pump handles what the click left queued before the selection is read.
    PumpPending();
    EXPECT_EQ(tree.GetSelectedItem(), item);
    // Focus moves to the view, and the item stays selected with TVS_SHOWSELALWAYS set.
    m_frame->m_pView->SetFocus();
    EXPECT_EQ(tree.GetSelectedItem(), item);
    EXPECT_NE(tree.GetStyle() & TVS_SHOWSELALWAYS, 0u);
}

TEST_F(MainWindowPanes, FocusGivenToTheFolderListGoesToTheTreeTheLogKeepsIt)
{
    m_frame->m_pView->SetFocus();
    // Focus given to the folder-list pane passes on to its tree, while the log pane keeps focus
    // itself.
    m_frame->m_fileView.SetFocus();
    EXPECT_EQ(::GetFocus(), Tree().m_hWnd);
    m_frame->m_outputWnd.SetFocus();
    EXPECT_EQ(::GetFocus(), m_frame->m_outputWnd.m_hWnd);
}

TEST_F(MainWindowPanes, LogListSettings)
{
    CBrisoltListCtrl& list = List();
    // The list shows each scroll bar only while it is needed: the column is
    // wider than the pane, the lines not yet longer than it.
    EXPECT_EQ(list.GetStyle() & ~static_cast<DWORD>(WS_VSCROLL), 0x50104005u);
    EXPECT_EQ(list.GetDlgCtrlID(), 332);
    EXPECT_EQ(::GetParent(list), m_frame->m_outputWnd.m_hWnd);
    EXPECT_EQ(list.GetExtendedStyle(), 0u);
    EXPECT_EQ(list.GetFont(), static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    LVCOLUMNW col = {};
    wchar_t title[16] = {};
    col.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    col.pszText = title;
    col.cchTextMax = 16;
    // There is one column, left-aligned and 1500 wide; asking for column 1 fails.
    ASSERT_TRUE(ListView_GetColumn(list, 0, &col));
    EXPECT_EQ(std::wstring(title), L"rtrt");
    EXPECT_EQ(col.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
    EXPECT_EQ(col.cx, 1500);
    EXPECT_FALSE(ListView_GetColumn(list, 1, &col));
    EXPECT_EQ(list.GetItemCount(), 0);  // right after start-up
}

TEST_F(MainWindowPanes, LogListCoversTheWholePaneAfterEveryResize)
{
    for (int height : {100, 180, 60}) {
        // SetPaneSize sets the pane's client height, and the list must follow each resize exactly.
        m_frame->SetPaneSize(&m_frame->m_outputWnd, height);
        RECT pane;
        m_frame->m_outputWnd.GetClientRect(&pane);
        RECT list = RectInParent(List());
        EXPECT_EQ(list.left, 0);
        EXPECT_EQ(list.top, 0);
        EXPECT_EQ(list.right, pane.right);
        EXPECT_EQ(list.bottom, pane.bottom);
        EXPECT_EQ(pane.bottom, height);
    }
}

TEST_F(MainWindowPanes, LoggedLinesGoToTheEndWithoutScrollingOrSelecting)
{
    CBrisoltListCtrl& list = List();
    // Sixty lines are enough to need a vertical scroll bar. A top index of 0 and no selection
    // afterwards show that appending neither scrolls nor selects.
    for (int i = 0; i < 60; ++i) {
        AppendLine(L"line " + std::to_wstring(i));
    }
    EXPECT_EQ(list.GetItemCount(), 60);
    EXPECT_NE(list.GetStyle() & WS_VSCROLL, 0u);
    EXPECT_EQ(list.GetItemText(0, 0), L"line 0");
    EXPECT_EQ(list.GetItemText(59, 0), L"line 59");
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    // Scrolled to the middle, the view stays there while lines arrive.
    list.EnsureVisible(30, FALSE);
    int top = list.GetTopIndex();
    EXPECT_GT(top, 0);
    AppendLine(L"Total records found: [12]");
    AppendLine(L"Scanning completed for selected file.");
    EXPECT_EQ(list.GetTopIndex(), top);
    EXPECT_EQ(list.GetItemText(60, 0), L"Total records found: [12]");
    EXPECT_EQ(list.GetItemText(61, 0), L"Scanning completed for selected file.");
    // A line wider than the column is kept whole.
    const std::wstring wide = L"Please wait while " + std::wstring(400, L'x') + L" file is scanning....";
    AppendLine(wide);
    EXPECT_EQ(list.GetItemText(62, 0), wide);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    // A selected line stays the only one selected and keeps its place.
    ListView_SetItemState(list, 3, LVIS_SELECTED, LVIS_SELECTED);
    AppendLine(L"Log for recovery process has been saved.");
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 3);
    EXPECT_EQ(list.GetItemText(63, 0), L"Log for recovery process has been saved.");
}

TEST_F(MainWindowPanes, AtMostOneLineIsSelected)
{
    CBrisoltListCtrl& list = List();
    for (int i = 0; i < 5; ++i) AppendLine(L"x");
    // Selecting row 1 and then row 3 leaves only row 3 selected, because the list allows one
    // selection at a time.
    ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    ListView_SetItemState(list, 3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 3);
}

TEST_F(MainWindowPanes, OnlyTheLogPaneHasASmallIcon)
{
    HICON icon = m_frame->m_outputWnd.GetSmallIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(m_frame->m_outputWnd.SendMessage(WM_GETICON, ICON_SMALL, 0)), icon);
    ICONINFO info = {};
    // GetIconInfo hands back bitmaps that the caller must delete, which is done below. The icon's
    // width must match SM_CXSMICON.
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP colour = {};
    ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, ::GetSystemMetrics(SM_CXSMICON));
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    // The folder list has no small icon.
    EXPECT_EQ(m_frame->m_fileView.GetSmallIcon(), nullptr);
}

}  // namespace
