// Menu and accelerator table 128: every item, text, id and key as the main window gets them.
#include <gtest/gtest.h>

#include "res/resource.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// One line per menu item in walk order: depth, id (or a kind), text, flags.
void Walk(HMENU menu, int depth, std::vector<std::wstring>* out) {
  // GetMenuItemCount returns -1 on failure, in which case the loop runs no times.
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    // 255 leaves room for a terminator in the 256-character buffer; longer texts come back cut
    // short.
    info.cch = 255;
    // A failed ASSERT here returns from this call of Walk only; the test goes on and then fails on
    // the list comparison.
    ASSERT_TRUE(GetMenuItemInfoW(menu, i, TRUE, &info));
    std::wstring line = std::to_wstring(depth) + L" ";
    // Separators are checked first; popup lines carry their text but no id, so only command items
    // show wID.
    if (info.fType & MFT_SEPARATOR) {
      line += L"separator";
    } else if (info.hSubMenu) {
      line += L"popup " + std::wstring(text);
    } else {
      line += std::to_wstring(info.wID) + L" " + text;
    }
    // Separators always read back as disabled; only real items' state matters.
    if ((info.fState & MFS_GRAYED) && !(info.fType & MFT_SEPARATOR)) line += L" [grayed]";
    out->push_back(line);
    // The recursion is depth-first, so a submenu's items follow its popup line at depth + 1.
    if (info.hSubMenu) Walk(info.hSubMenu, depth + 1, out);
  }
}

TEST(ResourceMenu, HoldsEveryItemWithItsExactTextAndId) {
  HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
  ASSERT_NE(menu, nullptr);
  std::vector<std::wstring> items;
  Walk(menu, 0, &items);
  DestroyMenu(menu);
  const std::vector<std::wstring> expected = {
      L"0 popup &File",
      L"1 57600 &New\tCtrl+N",
      L"1 57601 &Open...\tCtrl+O",
      L"1 57603 &Save\tCtrl+S",
      L"1 57604 Save &As...",
      L"1 separator",
      L"1 57616 Recent File [grayed]",
      L"1 separator",
      L"1 57665 E&xit",
      L"0 popup &Edit",
      L"1 57643 &Undo\tCtrl+Z",
      L"1 separator",
      L"1 57635 Cu&t\tCtrl+X",
      L"1 57634 &Copy\tCtrl+C",
      L"1 57637 &Paste\tCtrl+V",
      L"0 popup &View",
      L"1 59393 &Status Bar",
      L"1 221 &Caption Bar",
      L"1 popup &Application Look",
      L"2 210 Windows &2000",
      L"2 211 Office &XP",
      L"2 212 &Windows XP",
      L"2 213 Office 200&3",
      L"2 214 Visual Studio.NET 200&5",
      L"2 popup Office 200&7",
      L"3 215 &Blue Style",
      L"3 216 B&lack Style",
      L"3 217 &Silver Style",
      L"3 218 &Aqua Style",
      L"0 popup &Help",
      L"1 57664 &About Quillarn...",
  };
  // Comparing whole vectors checks order as well as content, and prints both lists on a mismatch.
  EXPECT_EQ(items, expected);
}

TEST(ResourceMenu, IdsMatchTheNamedConstants) {
  const std::pair<unsigned, unsigned> ids[] = {
      {ID_FILE_NEW, 57600},        {ID_FILE_OPEN, 57601},   {ID_FILE_SAVE, 57603},  {ID_FILE_SAVE_AS, 57604},
      {ID_FILE_MRU_FILE1, 57616},  {ID_APP_EXIT, 57665},    {ID_EDIT_UNDO, 57643},  {ID_EDIT_CUT, 57635},
      {ID_EDIT_COPY, 57634},       {ID_EDIT_PASTE, 57637},  {ID_VIEW_STATUS_BAR, 59393},
      {ID_APP_ABOUT, 57664},       {ID_NEXT_PANE, 57680},   {ID_PREV_PANE, 57681},  {ID_VIEW_CAPTIONBAR, 221},
      {ID_VIEW_APPLOOK_FIRST, 210}, {ID_VIEW_APPLOOK_OFF_2007_BLUE, 215}, {ID_VIEW_APPLOOK_LAST, 218},
      {ID_CMD_OPEN, 313},          {ID_CMD_STOP, 314},      {ID_CMD_SAVE, 315},     {ID_CMD_LOG, 317},
      {ID_CMD_HELP, 322},          {ID_CMD_ABOUT, 323},     {IDS_APP_TITLE, 57344},
  };
  // This catches a header constant that has drifted from the value the menu, accelerators and
  // strings are checked against.
  for (const auto& [constant, value] : ids) EXPECT_EQ(constant, value);
}

TEST(ResourceAccelerators, HoldEveryKeyOfTheMainWindow) {
  HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
  ASSERT_NE(table, nullptr);
  // With a null buffer, the call returns the entry count; the second call fills exactly that many
  // entries.
  int count = CopyAcceleratorTableW(table, nullptr, 0);
  std::vector<ACCEL> keys(count);
  CopyAcceleratorTableW(table, keys.data(), count);
  DestroyAcceleratorTable(table);

  struct Key {
    BYTE modifiers;
    WORD key;
    WORD command;
  };
  const Key expected[] = {
      {FCONTROL, 'N', 57600},     {FCONTROL, 'O', 57601},    {FCONTROL, 'S', 57603},
      {FCONTROL, 'Z', 57643},     {FCONTROL, 'X', 57635},    {FCONTROL, 'C', 57634},
      {FCONTROL, 'V', 57637},     {FALT, VK_BACK, 57643},    {FSHIFT, VK_DELETE, 57635},
      {FCONTROL, VK_INSERT, 57634}, {FSHIFT, VK_INSERT, 57637}, {0, VK_F6, 57680},
      {FSHIFT, VK_F6, 57681},
  };
  // Checked first so that expected[i] is never read past its end; entries are compared in stored
  // order.
  ASSERT_EQ(keys.size(), std::size(expected));
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    // Each entry must also carry FVIRTKEY: for example, Ctrl+N must read back as FVIRTKEY |
    // FCONTROL with key 'N'.
    EXPECT_EQ(keys[i].fVirt, FVIRTKEY | expected[i].modifiers);
    EXPECT_EQ(keys[i].key, expected[i].key);
    EXPECT_EQ(keys[i].cmd, expected[i].command);
  }
}

}  // namespace
