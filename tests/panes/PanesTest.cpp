// The "Folder List" pane with its tree and the log pane with its list, in a
// kit frame built as the main window builds itself.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "TestFrame.h"

namespace {

using panes_test::Pump;
using panes_test::RectInParent;

// Every test gets a freshly built 1000 by 700 frame whose window is destroyed afterwards, so tree
// items and log lines never carry over. If Build fails, the ASSERT in SetUp stops the test.
class Panes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_frame.Build(1000, 700)); }
    void TearDown() override { m_frame.DestroyWindow(); }

    // Both accessors dereference the pane's control pointer and rely on Build having created it.
    CBrisoltTreeCtrl& Tree() { return *m_frame.m_fileView.GetTreeCtrl(); }
    CBrisoltListCtrl& List() { return *m_frame.m_outputWnd.GetListCtrl(); }

    // Pumping after SetPaneSize lets the queued size and paint messages run before any rect is
    // read.
    void ResizeFileView(int width)
    {
        m_frame.SetPaneSize(&m_frame.m_fileView, width);
        Pump();
    }

    panes_test::TestFrame m_frame;
};

// While being created, each pane records itself in the frame's pointer and takes a fixed control
// ID.
TEST_F(Panes, BothPanesRegisterWithTheirFrameWhileCreated)
{
    EXPECT_EQ(m_frame.m_pFileView, &m_frame.m_fileView);
    EXPECT_EQ(m_frame.m_pOutputWnd, &m_frame.m_outputWnd);
    EXPECT_EQ(m_frame.m_fileView.GetDlgCtrlID(), 311);
    EXPECT_EQ(m_frame.m_outputWnd.GetDlgCtrlID(), 324);
}

// The whole style word is compared. The tree is a direct child of the pane, starts empty and
// reports its own MFC runtime class name. It has a 16 by 16 normal image list and no state list;
// the image count depends on whether the program's resources are built in.
TEST_F(Panes, TreeSettings)
{
    CBrisoltTreeCtrl& tree = Tree();
    EXPECT_EQ(tree.GetStyle(), 0x50001821u);
    EXPECT_EQ(tree.GetDlgCtrlID(), 310);
    EXPECT_EQ(::GetParent(tree), m_frame.m_fileView.m_hWnd);
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(std::string(tree.GetRuntimeClass()->m_lpszClassName), "CBrisoltTreeCtrl");
    HIMAGELIST images = TreeView_GetImageList(tree, TVSIL_NORMAL);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(TreeView_GetImageList(tree, TVSIL_STATE), nullptr);
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(images, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
#ifdef PANES_TEST_HAS_RESOURCES
    EXPECT_EQ(ImageList_GetImageCount(images), 3);
#else
    // Without the program's bitmap the list stays empty and items show no image.
    EXPECT_EQ(ImageList_GetImageCount(images), 0);
#endif
}

// The pane's client lies below its caption. The tree is inset by exactly 1 px on every side, down
// to widths of 40 and 26.
TEST_F(Panes, TreeFillsTheClientAreaLessAOnePixelFrameAtEverySize)
{
    for (int width : {200, 260, 40, 26}) {
        ResizeFileView(width);
        RECT client;
        m_frame.m_fileView.GetClientRect(&client);
        RECT tree = RectInParent(Tree());
        EXPECT_EQ(tree.left, 1) << width;
        EXPECT_EQ(tree.top, 1) << width;
        EXPECT_EQ(tree.right, client.right - 1) << width;
        EXPECT_EQ(tree.bottom, client.bottom - 1) << width;
    }
}

// Sizing the pane itself with SetWindowPos leaves a client of 2 px or less, and the tree's width
// then clamps to 0 instead of going negative. Its height is the 300 less the caption and the two
// frame pixels.
TEST_F(Panes, ClientTwoPixelsWideOrLessGivesTheTreeNoWidth)
{
    for (int width : {2, 1, 0}) {
        m_frame.m_fileView.SetWindowPos(nullptr, 0, 0, width, 300, SWP_NOZORDER | SWP_NOMOVE);
        RECT tree;
        Tree().GetWindowRect(&tree);
        EXPECT_EQ(tree.right - tree.left, 0) << width;
        EXPECT_EQ(tree.bottom - tree.top, 300 - m_frame.m_fileView.GetCaptionHeight() - 2) << width;
    }
}

// After a forced synchronous repaint, the client's corners and edge midpoints read back as
// COLOR_3DSHADOW. The centre, covered by the tree, does not.
TEST_F(Panes, FrameIsPaintedInTheShadowColourAroundTheTree)
{
    m_frame.m_fileView.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    Pump();
    HDC dc = ::GetDC(m_frame.m_fileView);
    RECT client;
    m_frame.m_fileView.GetClientRect(&client);
    COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
    EXPECT_EQ(::GetPixel(dc, 0, 0), shadow);
    EXPECT_EQ(::GetPixel(dc, client.right - 1, client.bottom - 1), shadow);
    EXPECT_EQ(::GetPixel(dc, client.right / 2, 0), shadow);
    EXPECT_EQ(::GetPixel(dc, 0, client.bottom / 2), shadow);
    EXPECT_NE(::GetPixel(dc, client.right / 2, client.bottom / 2), shadow);
    ::ReleaseDC(m_frame.m_fileView, dc);
}

// Clearing before each insert leaves only the last path: one root item holding the second path.
// That root uses image 0 for both states, is neither selected nor expanded, reports no children,
// and the tree has no selection.
TEST_F(Panes, TheChosenPathIsTheOnlyItemWithImageZero)
{
    CBrisoltTreeCtrl& tree = Tree();
    const std::wstring first = L"C:\\Users\\ann\\AppData\\Roaming\\Microsoft\\Outlook\\Outlook.NK2";
    const std::wstring second = L"D:\\backup\\old cache.nk2";
    for (const std::wstring& path : {first, second}) {
        tree.DeleteAllItems();
        HTREEITEM item = tree.InsertItem(path.c_str(), 0, 0, TVI_ROOT, TVI_LAST);
        ASSERT_NE(item, nullptr);
    }
    EXPECT_EQ(tree.GetCount(), 1u);
    HTREEITEM root = tree.GetRootItem();
    EXPECT_EQ(tree.GetItemText(root), second);
    TVITEMW tv = {};
    tv.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN;
    tv.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
    tv.hItem = root;
    ASSERT_TRUE(TreeView_GetItem(tree, &tv));
    EXPECT_EQ(tv.iImage, 0);
    EXPECT_EQ(tv.iSelectedImage, 0);
    EXPECT_EQ(tv.state & (TVIS_SELECTED | TVIS_EXPANDED), 0u);
    EXPECT_EQ(tv.cChildren, 0);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST_F(Panes, AClickSelectsTheItemAndTheSelectionStaysWhenFocusLeaves)
{
    CBrisoltTreeCtrl& tree = Tree();
    HTREEITEM item = tree.InsertItem(L"C:\\mail\\Outlook.NK2", 0, 0);
    RECT r;
    // TRUE asks for the label's rect alone, so the click lands on the text.
    TreeView_GetItemRect(tree, item, &r, TRUE);
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // The tree waits for the release before it selects: it is already queued.
    tree.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    Pump();
    // After the click the item is selected. It stays selected once focus moves to the view, and
    // TVS_SHOWSELALWAYS keeps it drawn.
    EXPECT_EQ(tree.GetSelectedItem(), item);
    m_frame.m_view.SetFocus();
    EXPECT_EQ(tree.GetSelectedItem(), item);
    EXPECT_NE(tree.GetStyle() & TVS_SHOWSELALWAYS, 0u);
}

// Focus given to the Folder List pane passes on to its tree. The log pane keeps focus on its own
// window.
TEST_F(Panes, FocusGivenToTheFolderListGoesToTheTreeTheLogKeepsIt)
{
    m_frame.m_view.SetFocus();
    m_frame.m_fileView.SetFocus();
    EXPECT_EQ(::GetFocus(), Tree().m_hWnd);
    m_frame.m_outputWnd.SetFocus();
    EXPECT_EQ(::GetFocus(), m_frame.m_outputWnd.m_hWnd);
}

// One left-aligned column 1500 wide and no second column. No extended styles, the stock GUI font
// and no items.
TEST_F(Panes, LogListSettings)
{
    CBrisoltListCtrl& list = List();
    // The list shows each scroll bar only while it is needed: the column is
    // wider than the pane, the lines not yet longer than it.
    EXPECT_EQ(list.GetStyle() & ~static_cast<DWORD>(WS_VSCROLL), 0x50104005u);
    EXPECT_EQ(list.GetDlgCtrlID(), 332);
    EXPECT_EQ(list.GetExtendedStyle(), 0u);
    EXPECT_EQ(list.GetFont(), static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    LVCOLUMNW col = {};
    wchar_t title[16] = {};
    col.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    col.pszText = title;
    col.cchTextMax = 16;
    ASSERT_TRUE(ListView_GetColumn(list, 0, &col));
    EXPECT_EQ(std::wstring(title), L"rtrt");
    EXPECT_EQ(col.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
    EXPECT_EQ(col.cx, 1500);
    EXPECT_FALSE(ListView_GetColumn(list, 1, &col));
    EXPECT_EQ(list.GetItemCount(), 0);
}

// Each height given to SetPaneSize becomes the pane's whole client height, read without pumping.
// The list covers that client exactly from (0, 0).
TEST_F(Panes, LogListCoversTheWholePaneAfterEveryResize)
{
    for (int height : {100, 180, 60}) {
        m_frame.SetPaneSize(&m_frame.m_outputWnd, height);
        RECT pane;
        m_frame.m_outputWnd.GetClientRect(&pane);
        RECT list = RectInParent(List());
        EXPECT_EQ(list.left, 0);
        EXPECT_EQ(list.top, 0);
        EXPECT_EQ(list.right, pane.right);
        EXPECT_EQ(list.bottom, pane.bottom);
        EXPECT_EQ(pane.bottom, height);
    }
}

// Inserting at GetItemCount puts each line last. Sixty lines bring up the vertical scroll bar,
// while the view stays at the top and nothing gets selected.
TEST_F(Panes, AppendedLinesGoToTheEndWithoutScrollingOrSelecting)
{
    CBrisoltListCtrl& list = List();
    auto append = [&list](const std::wstring& line) { list.InsertItem(list.GetItemCount(), line.c_str()); };
    for (int i = 0; i < 60; ++i) {
        append(L"line " + std::to_wstring(i));
    }
    EXPECT_EQ(list.GetItemCount(), 60);
    EXPECT_NE(list.GetStyle() & WS_VSCROLL, 0u);
    EXPECT_EQ(list.GetItemText(0, 0), L"line 0");
    EXPECT_EQ(list.GetItemText(59, 0), L"line 59");
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
    // Scrolled to the middle, the view stays there while lines arrive.
    list.EnsureVisible(30, FALSE);
    // EnsureVisible scrolled down, so the top index is now past 0. Two more lines, at 60 and 61,
    // leave it unchanged.
    int top = list.GetTopIndex();
    EXPECT_GT(top, 0);
    append(L"Total records found: [12]");
    append(L"Scanning completed for selected file.");
    EXPECT_EQ(list.GetTopIndex(), top);
    EXPECT_EQ(list.GetItemText(61, 0), L"Scanning completed for selected file.");
    // A line wider than the column is kept whole.
    const std::wstring wide = L"Please wait while " + std::wstring(400, L'x') + L" file is scanning....";
    // A line far wider than the 1500 px column is stored and read back unchanged at index 62.
    append(wide);
    EXPECT_EQ(list.GetItemText(62, 0), wide);
    EXPECT_EQ(list.GetSelectedCount(), 0u);
}

TEST_F(Panes, AtMostOneLineIsSelected)
{
    CBrisoltListCtrl& list = List();
    for (int i = 0; i < 5; ++i) list.InsertItem(list.GetItemCount(), L"x");
    ListView_SetItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    ListView_SetItemState(list, 3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), 3);
}

TEST_F(Panes, LogPaneKeepsTheIconItIsGiven)
{
    // LR_SHARED hands back an icon the system owns, so it is not destroyed here.
    HICON icon = static_cast<HICON>(::LoadImageW(nullptr, MAKEINTRESOURCEW(32516), IMAGE_ICON,
                                                 ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON),
                                                 LR_SHARED));
    ASSERT_NE(icon, nullptr);
    // WM_SETICON with ICON_SMALL stores the icon. GetSmallIcon and WM_GETICON then both return it,
    // while the Folder List, given none, returns null.
    m_frame.m_outputWnd.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    EXPECT_EQ(m_frame.m_outputWnd.GetSmallIcon(), icon);
    EXPECT_EQ(reinterpret_cast<HICON>(m_frame.m_outputWnd.SendMessage(WM_GETICON, ICON_SMALL, 0)), icon);
    EXPECT_EQ(m_frame.m_fileView.GetSmallIcon(), nullptr);
}

}  // namespace
