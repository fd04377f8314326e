// The ribbon's images: decoding, alpha, the greyed copy, the panel's icon, and
// a ribbon whose images are missing or broken, which still works with its
// texts alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <vector>

#include "fw/Module.h"
#include "kit/look/ImageDecode.h"
#include "kit/frame/FrameWnd.h"
#include "kit/ribbon/RibbonBar.h"
#include "kit/ribbon/RibbonElements.h"
#include "kit/ribbon/RibbonPanelPopup.h"
#include "kit/look/ToolBarImages.h"
#include "res/resource.h"

namespace {

// Takes messages without waiting, so queued layout, paint and posted messages are handled before
// the next check; it returns as soon as the queue is empty.
void PumpMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

using Kind = kit::RibbonLayout::HitKind;

// A strip of two 2 x 2 images: opaque red, and half-transparent white.
kit::Pixels TwoImages()
{
    kit::Pixels pixels;
    pixels.width = 4;
    pixels.height = 2;
    const std::uint32_t red = 0xFFFF0000u;
    const std::uint32_t halfWhite = 0x80808080u;  // premultiplied
    // Rows run left to right over both images: x 0 to 1 belong to image 0 and x 2 to 3 to image 1.
    // The alpha sits in the top byte, so red is fully opaque and halfWhite has alpha 128.
    pixels.bgra = {red, red, halfWhite, halfWhite, red, red, halfWhite, halfWhite};
    return pixels;
}

// Draws an image of the strip onto blue and reads back one pixel.
COLORREF DrawOnBlue(kit::ToolBarImages& images, int index, bool disabled)
{
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    // An 8 by 8 bitmap leaves a blue border around the 2 by 2 image.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const RECT all = {0, 0, 8, 8};
    HBRUSH blue = ::CreateSolidBrush(RGB(0, 0, 255));
    ::FillRect(dc, &all, blue);
    ::DeleteObject(blue);
    // Drawn at (1, 1), the image covers pixels (1, 1) to (2, 2), so the pixel read at (2, 2) is
    // its bottom-right one.
    images.Draw(dc, index, 1, 1, disabled);
    const COLORREF pixel = ::GetPixel(dc, 2, 2);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return pixel;
}

TEST(ToolBarImages, DrawsEachImageWithItsAlpha)
{
    kit::ToolBarImages images;
    images.SetImageSize({2, 2});
    ASSERT_TRUE(images.SetPixels(TwoImages()));
    EXPECT_EQ(images.GetCount(), 2);
    EXPECT_EQ(DrawOnBlue(images, 0, false), RGB(255, 0, 0));
    // Premultiplied over blue: red is 128 + 0 = 128 and blue is 128 + 255 x (255 - 128) / 255 =
    // 128 + 127 = 255, hence the expected 128, 128, 255 within 2.
    const COLORREF blended = DrawOnBlue(images, 1, false);
    EXPECT_NEAR(GetRValue(blended), 128, 2);
    EXPECT_NEAR(GetGValue(blended), 128, 2);
    EXPECT_NEAR(GetBValue(blended), 255, 2);
    // Only indexes 0 and 1 exist in a strip of two images.
    EXPECT_FALSE(images.Draw(::GetDC(nullptr), 2, 0, 0)) << "no third image";
}

TEST(ToolBarImages, DisabledImageIsGreyAndFainter)
{
    kit::ToolBarImages images;
    images.SetImageSize({2, 2});
    ASSERT_TRUE(images.SetPixels(TwoImages()));
    const COLORREF greyed = DrawOnBlue(images, 0, true);
    // No longer red: the blue shows through and the red is gone to grey.
    EXPECT_LT(GetRValue(greyed), 200);
    // The blue only shows through if the greyed copy is drawn with less than full alpha.
    EXPECT_GT(GetBValue(greyed), 60);
    // Equal red and green mean the colour has been turned to grey rather than just dimmed.
    EXPECT_NEAR(GetRValue(greyed), GetGValue(greyed), 2);
}

TEST(ToolBarImages, ExtractIconMakesAnIconOfOneImage)
{
    kit::ToolBarImages images;
    images.SetImageSize({2, 2});
    ASSERT_TRUE(images.SetPixels(TwoImages()));
    // Image 1 is the half-transparent one, so its alpha has to carry into the icon.
    HICON icon = images.ExtractIcon(1);
    ASSERT_NE(icon, nullptr);
    ICONINFO info = {};
    // GetIconInfo hands back new bitmaps, which is why both are deleted below.
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP colour = {};
    ::GetObjectW(info.hbmColor, sizeof(colour), &colour);
    EXPECT_EQ(colour.bmWidth, 2);
    EXPECT_EQ(colour.bmHeight, 2);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    ::DestroyIcon(icon);
    // Out-of-range indexes on either side give no icon.
    EXPECT_EQ(images.ExtractIcon(2), nullptr);
    EXPECT_EQ(images.ExtractIcon(-1), nullptr);
}

TEST(ImageDecode, ProgramResourcesDecodeToTheirSizesWithAlpha)
{
    struct Case {
        UINT id;
        bool png;
        int width;
        int height;
    };
    // The first two are bitmap resources, the last two PNG resources; each has its own loader.
    const Case cases[] = {
        {IDB_RIBBON_PANEL, false, 448, 16},
        {IDB_RIBBON_SMALL, false, 256, 16},
        {IDB_RIBBON_APP_BUTTON, true, 42, 42},
        {IDB_RIBBON_LARGE, true, 192, 32},
    };
    for (const Case& c : cases) {
        kit::Pixels pixels;
        const bool ok = c.png ? kit::LoadPngResource(fw::InstanceHandle(), c.id, &pixels)
                              : kit::LoadBitmapResource(fw::InstanceHandle(), c.id, &pixels);
        ASSERT_TRUE(ok) << c.id;
        EXPECT_EQ(pixels.width, c.width) << c.id;
        EXPECT_EQ(pixels.height, c.height) << c.id;
        // Premultiplied: no channel above its alpha; some pixels see-through.
        bool transparent = false;
        for (std::uint32_t p : pixels.bgra) {
            // Pixels are stored as B, G, R, A from the low byte up, so the shifts give alpha, red,
            // green and blue.
            const std::uint32_t a = p >> 24;
            ASSERT_LE((p >> 16) & 0xFF, a) << c.id;
            ASSERT_LE((p >> 8) & 0xFF, a) << c.id;
            ASSERT_LE(p & 0xFF, a) << c.id;
            // At least one pixel must be partly transparent, or the alpha would not have been
            // loaded at all.
            transparent = transparent || a < 255;
        }
        EXPECT_TRUE(transparent) << c.id;
    }
}

TEST(ImageDecode, BrokenOrMissingImagesAreRefused)
{
    kit::Pixels pixels;
    const char garbage[] = "\x89PNG\r\n\x1a\n not really a picture";
    EXPECT_FALSE(kit::DecodePng(garbage, sizeof(garbage), &pixels));
    // A failed decode leaves the output empty, not half filled.
    EXPECT_TRUE(pixels.IsEmpty());

    // A real PNG cut short.
    HRSRC info = ::FindResourceW(fw::InstanceHandle(), MAKEINTRESOURCEW(IDB_RIBBON_LARGE), L"PNG");
    ASSERT_NE(info, nullptr);
    const auto* data = static_cast<const char*>(::LockResource(::LoadResource(fw::InstanceHandle(), info)));
    // Only the first third of a PNG that decodes in the test above, so the stream ends early.
    EXPECT_FALSE(kit::DecodePng(data, ::SizeofResource(fw::InstanceHandle(), info) / 3, &pixels));
    EXPECT_FALSE(kit::DecodePng(nullptr, 0, &pixels));

    // No resource has the id 9999, so both loaders and Load below fail, and the image list stays
    // empty.
    EXPECT_FALSE(kit::LoadPngResource(fw::InstanceHandle(), 9999, &pixels));
    EXPECT_FALSE(kit::LoadBitmapResource(fw::InstanceHandle(), 9999, &pixels));
    kit::ToolBarImages images;
    EXPECT_FALSE(images.Load(9999));
    EXPECT_FALSE(images.IsValid());
    EXPECT_EQ(images.GetCount(), 0);
    EXPECT_EQ(images.ExtractIcon(0), nullptr);
}

// A frame whose ribbon has no usable image at all.
class BareFrame : public kit::FrameWnd {
public:
    int OnCreate(CREATESTRUCTW* cs)
    {
        if (kit::FrameWnd::OnCreate(cs) == -1) return -1;
        m_ribbon.Create(this, 0x50002800, 0xE806);
        // A resource id that does not exist, so the button has no image.
        m_app.SetImage(9999);
        m_app.SetText(L"\nf");
        m_ribbon.SetApplicationButton(&m_app, {42, 42});
        // Both image ids have no resource, so the category's small and large images stay invalid.
        kit::RibbonCategory* category = m_ribbon.AddCategory(L"Nestorel", 9998, 9999);
        // m_panelImages is never loaded, so this gives a null icon and the panel has none.
        kit::RibbonPanel* panel = category->AddPanel(L"Nestorel", m_panelImages.ExtractIcon(1));
        const wchar_t* texts[] = {L"Open", L"Stop", L"Save", L"Log", L"Help", L"About"};
        const UINT ids[] = {313, 314, 315, 317, 322, 323};
        // The indexes i point into the category's empty image lists, so every button has only its
        // text.
        for (int i = 0; i < 6; ++i) panel->Add(new kit::RibbonButton(ids[i], texts[i], i, i));
        // The ribbon lays out its elements before the frame lays out its bars.
        m_ribbon.RecalcLayout();
        RecalcLayout();
        return 0;
    }
    bool OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Every command id is recorded before the base class routes it; 313 reaches OnOpen through
        // the map.
        m_received.push_back(LOWORD(wParam));
        return kit::FrameWnd::OnCommand(wParam, lParam);
    }
    void OnOpen() {}
    LRESULT OnGetMinMaxInfo(WPARAM, LPARAM lParam)
    {
        Default();
        // Default fills in the system's limits first; only the minimum size is then lowered, so
        // the frame can be made 90 pixels wide below.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {40, 40};
        return 0;
    }
    FW_DECLARE_MESSAGE_MAP()
public:
    kit::RibbonBar m_ribbon{true};
    kit::RibbonMainButton m_app;
    kit::ToolBarImages m_panelImages;
    std::vector<UINT> m_received;
};

FW_BEGIN_MESSAGE_MAP(BareFrame, kit::FrameWnd)
    FW_ON_WM_CREATE()
    FW_ON_COMMAND(313, &BareFrame::OnOpen)
    FW_ON_MESSAGE(WM_GETMINMAXINFO, &BareFrame::OnGetMinMaxInfo)
FW_END_MESSAGE_MAP()

// Counts the pixels of the text colour inside a rectangle of the window.
int DarkPixels(HWND hwnd, const RECT& r)
{
    HDC dc = ::GetDC(hwnd);
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = ::GetPixel(dc, x, y);
            // Text is drawn dark on the light ribbon; any pixel with all three channels below 90
            // counts as text.
            if (GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90) ++count;
        }
    ::ReleaseDC(hwnd, dc);
    return count;
}

TEST(RibbonWithoutImages, ButtonsShowTheirTextsAndStillWork)
{
    auto frame = std::make_unique<BareFrame>();
    ASSERT_TRUE(frame->CreateEx(0, nullptr, L"Nestorel", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 30, 700, 400,
                                nullptr, nullptr));
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    // Creation, showing and the first paint are drained before the ribbon is inspected.
    PumpMessages();
    kit::RibbonBar& ribbon = frame->m_ribbon;
    kit::RibbonCategory* category = ribbon.GetActiveCategory();
    ASSERT_NE(category, nullptr);
    EXPECT_FALSE(category->GetSmallImages().IsValid());
    EXPECT_FALSE(category->GetLargeImages().IsValid());
    EXPECT_FALSE(frame->m_app.GetImage().IsValid());
    EXPECT_EQ(category->GetPanel(0)->GetIcon(), nullptr);

    // Each button still has its place and shows its text there.
    kit::RibbonButton* open = category->GetPanel(0)->GetElement(0);
    const RECT r = open->GetRect();
    ASSERT_FALSE(::IsRectEmpty(&r));
    ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(DarkPixels(ribbon.GetSafeHwnd(), r), 10);

    // A click in the button's centre without any image must still reach the frame as command 313.
    const POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::SendMessageW(ribbon.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    ::SendMessageW(ribbon.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    PumpMessages();
    EXPECT_EQ(frame->m_received, std::vector<UINT>{313});

    // Folded without an icon (narrower than the program's window ever gets,
    // so tested here), it still drops down under its button; a button there
    // issues its command and closes it, a click outside only closes it.
    frame->SetWindowPos(nullptr, 0, 0, 90, 400, SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
    ASSERT_EQ(ribbon.GetLayout().GetPanels()[0].mode, kit::RibbonLayout::PanelMode::kFolded);
    const RECT folded = ribbon.GetItemRect({Kind::kFoldedPanel, 0});
    const POINT foldedCentre = {(folded.left + folded.right) / 2, (folded.top + folded.bottom) / 2};
    auto clickAt = [](HWND hwnd, POINT pt) {
        ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        ::SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    };
    clickAt(ribbon.GetSafeHwnd(), foldedCentre);
    HWND popup = ribbon.GetPanelPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(::IsWindowVisible(popup));
    ::UpdateWindow(popup);
    RECT popupRect;
    ::GetWindowRect(popup, &popupRect);
    POINT corner = {folded.left, folded.bottom};
    ::ClientToScreen(ribbon.GetSafeHwnd(), &corner);
    // The popup drops down with its top exactly at the folded button's bottom edge in screen
    // coordinates.
    EXPECT_EQ(popupRect.top, corner.y);
    auto* dropDown = dynamic_cast<kit::RibbonPanelPopup*>(fw::Wnd::FromHandle(popup));
    ASSERT_NE(dropDown, nullptr);
    const RECT openRect = dropDown->GetButtonRect(0);
    // Clicking its first button issues 313, closes the popup and clears the ribbon's pointer to
    // it.
    clickAt(popup, {(openRect.left + openRect.right) / 2, (openRect.top + openRect.bottom) / 2});
    PumpMessages();
    EXPECT_FALSE(::IsWindow(popup));
    EXPECT_EQ(ribbon.GetPanelPopup(), nullptr);
    EXPECT_EQ(frame->m_received, (std::vector<UINT>{313, 313}));

    clickAt(ribbon.GetSafeHwnd(), foldedCentre);
    popup = ribbon.GetPanelPopup();
    ASSERT_NE(popup, nullptr);
    ::SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-20, -20));
    PumpMessages();
    EXPECT_FALSE(::IsWindow(popup));
    EXPECT_EQ(frame->m_received, (std::vector<UINT>{313, 313})) << "outside issues nothing";

    // The destroy messages are drained before the frame object is deleted at the end of the test.
    frame->DestroyWindow();
    PumpMessages();
}

}  // namespace
