// String table and version resource.
#include <gtest/gtest.h>

#include "ResourceData.h"
#include "res/resource.h"

#include <string>

namespace {

using restest::ResourceString;

TEST(ResourceStrings, HoldTheExactTexts) {
  const struct {
    UINT id;
    const wchar_t* text;
  } cases[] = {
      {100, L"OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
      {122, L"Nestorel"},
      {128, L"Nestorel\n\nCorvanta\n\n\nQuillarn.Document\nQuillarn.Document"},
      {221, L"Show or hide the caption bar\nToggle Caption Bar"},
      {57344, L"Nestorel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    bool found = false;
    // found is checked as well, because a missing string also comes back empty.
    EXPECT_EQ(ResourceString(c.id, &found), c.text);
    EXPECT_TRUE(found);
  }
}

// Every command that a menu item or ribbon button issues has a prompt: a
// status text, a line feed, and a tool-tip text.
TEST(ResourceStrings, EveryCommandHasAStatusAndToolTipPrompt) {
  const UINT commands[] = {ID_CMD_OPEN,     ID_CMD_STOP,  ID_CMD_SAVE,  ID_CMD_LOG,        ID_CMD_HELP,
                           ID_CMD_ABOUT,    ID_FILE_NEW,  ID_FILE_OPEN, ID_FILE_SAVE,      ID_FILE_SAVE_AS,
                           ID_APP_EXIT,     ID_EDIT_UNDO, ID_EDIT_CUT,  ID_EDIT_COPY,      ID_EDIT_PASTE,
                           ID_VIEW_STATUS_BAR, ID_APP_ABOUT, ID_NEXT_PANE, ID_PREV_PANE, ID_VIEW_CAPTIONBAR};
  for (UINT id : commands) {
    SCOPED_TRACE(id);
    std::wstring prompt = ResourceString(id);
    // The split is at the first line feed, which must exist with text on both sides; "Show or hide
    // the caption bar\nToggle Caption Bar" splits at 28 with size 47.
    size_t split = prompt.find(L'\n');
    ASSERT_NE(split, std::wstring::npos);
    EXPECT_GT(split, 0u);
    EXPECT_LT(split + 1, prompt.size());
  }
}

// Failures return bracketed markers rather than empty strings, so the EXPECT_EQ output shows which
// step failed.
std::wstring VersionValue(const std::wstring& name) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  if (!size) return L"<no version resource>";
  // size is in bytes; halving it and adding one wchar_t gives a buffer of at least size bytes.
  std::wstring block(size / sizeof(wchar_t) + 1, L'\0');
  if (!GetFileVersionInfoW(path, 0, size, block.data())) return L"<unreadable>";
  wchar_t* value = nullptr;
  UINT length = 0;
  // Only the 040904b0 translation block is queried; a value stored under any other block reads as
  // <missing>.
  std::wstring query = L"\\StringFileInfo\\040904b0\\" + name;
  if (!VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) || !length)
    return L"<missing>";
  return std::wstring(value);
}

TEST(ResourceVersion, NamesTheProduct) {
  EXPECT_EQ(VersionValue(L"ProductName"), L"Nestorel");
  EXPECT_EQ(VersionValue(L"OriginalFilename"), L"Nestorel.exe");
  EXPECT_EQ(VersionValue(L"FileVersion"), L"1.0.0.0");
  EXPECT_EQ(VersionValue(L"LegalCopyright"), L"\u00a9 2026 Veskarin");
}

}  // namespace
