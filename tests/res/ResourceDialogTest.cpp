// Dialog 100, the about box: the stored template and the dialog Windows builds from it.
#include <gtest/gtest.h>

#include "ResourceData.h"
#include "res/resource.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

using restest::Le16;
using restest::Le32;
using restest::ResourceBytes;

// Reads an extended dialog template field by field.
class TemplateReader {
 public:
  explicit TemplateReader(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
  // The comma expression advances m_at first and then reads at the old position, so each call
  // consumes exactly the bytes it returns.
  uint16_t Word() { return (m_at += 2, Le16(m_bytes, m_at - 2)); }
  uint32_t Dword() { return (m_at += 4, Le32(m_bytes, m_at - 4)); }
  uint8_t Byte() { return m_bytes.at(m_at++); }
  // A name or an ordinal, as "#n" for an ordinal.
  std::wstring NameOrOrdinal() {
    uint16_t first = Word();
    // A leading 0xFFFF marks an ordinal whose value is the next word; otherwise characters run up
    // to a zero word, so a first word of 0 yields an empty string.
    if (first == 0xFFFF) return L"#" + std::to_wstring(Word());
    std::wstring text;
    for (uint16_t c = first; c; c = Word()) text += wchar_t(c);
    return text;
  }
  // Rounds up to a multiple of 4 (37 becomes 40, 40 stays 40), since each item in an extended
  // template starts on a DWORD boundary.
  void AlignDword() { m_at = (m_at + 3) & ~size_t(3); }

 private:
  std::vector<uint8_t> m_bytes;
  size_t m_at = 0;
};

TEST(ResourceDialog, AboutBoxTemplateIsCaptionlessWithPictureAndOk) {
  // This checks that a US English copy exists; ResourceBytes below goes through FindResourceW and
  // its default language choice.
  HRSRC english = FindResourceExW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(IDD_ABOUTBOX),
                                  MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  EXPECT_NE(english, nullptr);

  TemplateReader t(ResourceBytes(IDD_ABOUTBOX, MAKEINTRESOURCEW(5)));
  // A version of 1 followed by 0xFFFF marks the extended (DLGTEMPLATEEX) layout that the rest of
  // the reader assumes.
  EXPECT_EQ(t.Word(), 1);       // extended template
  EXPECT_EQ(t.Word(), 0xFFFF);
  t.Dword();                    // help id
  EXPECT_EQ(t.Dword(), 0u);     // extended style
  EXPECT_EQ(t.Dword(), DWORD(WS_POPUP | WS_BORDER | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS));
  // This is an ASSERT because the loop below reads exactly two items; with any other count, the
  // reads that follow would be misaligned.
  ASSERT_EQ(t.Word(), 2);       // controls
  EXPECT_EQ(t.Word(), 0);
  EXPECT_EQ(t.Word(), 0);
  EXPECT_EQ(t.Word(), 186);
  EXPECT_EQ(t.Word(), 110);
  EXPECT_EQ(t.NameOrOrdinal(), L"");  // menu
  EXPECT_EQ(t.NameOrOrdinal(), L"");  // class
  EXPECT_EQ(t.NameOrOrdinal(), L"");  // title
  // The font fields are present only because the style includes DS_SETFONT.
  EXPECT_EQ(t.Word(), 8);       // points
  EXPECT_EQ(t.Word(), 0);       // weight
  EXPECT_EQ(t.Byte(), 0);       // italic
  EXPECT_EQ(t.Byte(), 1);       // character set
  EXPECT_EQ(t.NameOrOrdinal(), L"MS Shell Dlg");

  // Class ordinals 128 and 130 are the predefined button and static classes; for an SS_BITMAP
  // static, the text ordinal names the bitmap resource (348).
  const struct {
    DWORD style;
    short x, y, cx, cy;
    DWORD id;
    const wchar_t* cls;
    const wchar_t* text;
  } controls[] = {
      {WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 211, 134, DWORD(-1), L"#130", L"#348"},
      {WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 79, 90, 47, 11, IDOK, L"#128", L"OK"},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.text);
    t.AlignDword();
    t.Dword();  // help id
    EXPECT_EQ(t.Dword(), 0u);
    EXPECT_EQ(t.Dword(), c.style);
    EXPECT_EQ(short(t.Word()), c.x);
    EXPECT_EQ(short(t.Word()), c.y);
    EXPECT_EQ(short(t.Word()), c.cx);
    EXPECT_EQ(short(t.Word()), c.cy);
    EXPECT_EQ(t.Dword(), c.id);
    EXPECT_EQ(t.NameOrOrdinal(), c.cls);
    EXPECT_EQ(t.NameOrOrdinal(), c.text);
    EXPECT_EQ(t.Word(), 0);  // no creation data
  }
}

// Returns TRUE only for WM_INITDIALOG, so the default focus is set; every other message gets
// default dialog handling.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Returns TRUE so that enumeration continues; if there were several Static children, the last one
// would be kept.
BOOL CALLBACK FindPicture(HWND child, LPARAM found) {
  wchar_t cls[32] = {};
  GetClassNameW(child, cls, 32);
  if (lstrcmpiW(cls, L"Static") == 0) *reinterpret_cast<HWND*>(found) = child;
  return TRUE;
}

TEST(ResourceDialog, AboutBoxShowsBitmap348AndAnOkButton) {
  HWND box = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUTBOX), nullptr,
                                QuietDialogProc, 0);
  ASSERT_NE(box, nullptr);
  LONG style = GetWindowLongW(box, GWL_STYLE);
  // WS_CAPTION is WS_BORDER | WS_DLGFRAME, so the masked style equals WS_BORDER only when the
  // border is set and WS_DLGFRAME is clear.
  EXPECT_EQ(style & WS_CAPTION, WS_BORDER);  // a border, no caption bar
  EXPECT_FALSE(IsWindowVisible(box));

  HWND picture = nullptr;
  EnumChildWindows(box, FindPicture, reinterpret_cast<LPARAM>(&picture));
  ASSERT_NE(picture, nullptr);
  auto bitmap = reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
  ASSERT_NE(bitmap, nullptr);
  BITMAP bm = {};
  GetObjectW(bitmap, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmWidth, 280);
  EXPECT_EQ(bm.bmHeight, 180);

  HWND ok = GetDlgItem(box, IDOK);
  ASSERT_NE(ok, nullptr);
  wchar_t text[16] = {};
  GetWindowTextW(ok, text, 16);
  EXPECT_STREQ(text, L"OK");
  // The button lies inside the picture, in its lower half.
  RECT button, image;
  GetWindowRect(ok, &button);
  GetWindowRect(picture, &image);
  EXPECT_GE(button.left, image.left);
  EXPECT_LE(button.right, image.right);
  // The button's top must lie below the picture's vertical midpoint.
  EXPECT_GT(button.top, (image.top + image.bottom) / 2);
  EXPECT_LE(button.bottom, image.bottom);
  DestroyWindow(box);
}

}  // namespace
