#include "dialogs/SplashScreenEx.h"

#include <new>
#include <vector>

#include "dialogs/SplashKeepOnTop.h"
#include "fw/MessageMap.h"

namespace {

constexpr wchar_t kClassName[] = L"SplashScreenExClass";
constexpr DWORD kFadeInMs = 500;
constexpr DWORD kFadeOutMs = 200;
// Posted to a shown splash after each focus change under Wine: show on top again.
constexpr UINT kPlaceOnTop = WM_APP;

}  // namespace

FW_IMPLEMENT_DYNAMIC(CSplashScreenEx, fw::Wnd)

FW_BEGIN_MESSAGE_MAP(CSplashScreenEx, fw::Wnd)
    FW_ON_WM_ERASEBKGND()
    FW_ON_WM_PAINT()
    FW_ON_MESSAGE(WM_PRINTCLIENT, &CSplashScreenEx::OnPrintClient)
    FW_ON_WM_TIMER()
    FW_ON_WM_DESTROY()
    FW_ON_MESSAGE(kPlaceOnTop, &CSplashScreenEx::OnPlaceOnTop)
FW_END_MESSAGE_MAP()

SplashPixelGrid CSplashScreenEx::ReadPixels(HDC compatible, HBITMAP bitmap, int width, int height)
{
    SplashPixelGrid grid;
    grid.width = width;
    grid.height = height;
    if (width <= 0 || height <= 0)
        return grid;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    try {
        // This runs inside the owner's creation: no exception may leave it.
        std::vector<DWORD> bgra(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        if (::GetDIBits(compatible, bitmap, 0, static_cast<UINT>(height), bgra.data(), &info, DIB_RGB_COLORS) !=
            height)
            return grid;
        grid.colours.reserve(bgra.size());
        for (DWORD pixel : bgra)
            grid.colours.push_back(RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)));
    } catch (const std::bad_alloc&) {
        grid.colours.clear();
    }
    return grid;
}

CSplashScreenEx::CSplashScreenEx()
{
    // Only an already loaded USER32 is asked; a system without the fade shows
    // and hides the window plainly.
    if (HMODULE user32 = ::GetModuleHandleW(L"USER32.DLL"))
        m_pfnAnimateWindow = reinterpret_cast<AnimateWindowFn>(
            reinterpret_cast<void*>(::GetProcAddress(user32, "AnimateWindow")));
    UseDefaultTextFont();
}

CSplashScreenEx::~CSplashScreenEx()
{
    // The region belongs to the window once applied.
    if (m_textFont)
        ::DeleteObject(m_textFont);
    if (m_bitmap)
        ::DeleteObject(m_bitmap);
}

void CSplashScreenEx::UseDefaultTextFont()
{
    LOGFONTW logFont = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont);
    if (m_textFont)
        ::DeleteObject(m_textFont);
    m_textFont = ::CreateFontIndirectW(&logFont);
}

BOOL CSplashScreenEx::Create(fw::Wnd* owner, const wchar_t* text, DWORD timeout, DWORD style)
{
    m_pWndOwner = owner;
    m_strText = text ? text : L"";
    m_dwTimeout = timeout;
    m_dwStyle = style;

    HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    HBRUSH background = ::GetSysColorBrush(COLOR_WINDOW);
    const bool shadow = (style & SPLASH_DROP_SHADOW) != 0;
    if (!RegisterClass(kClassName, SplashClassStyle(shadow), arrow, background)) {
        if (!shadow)
            return FALSE;
        RegisterClass(kClassName, SplashClassStyle(false), arrow, background);
    }
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, nullptr, WS_POPUP, 0, 0, 0, 0,
                  owner ? owner->GetSafeHwnd() : nullptr, nullptr))
        return FALSE;
    // From here on the window's last message deletes the object.
    m_bAutoDelete = true;
    return TRUE;
}

BOOL CSplashScreenEx::SetSplashBitmap(UINT bitmapId, short red, short green, short blue)
{
    if (m_bitmap) {
        ::DeleteObject(m_bitmap);
        m_bitmap = nullptr;
    }
    // A DIB section keeps the picture's exact colours whatever the display's
    // depth, so the transparent colour matches exactly.
    m_bitmap = static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(bitmapId),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!m_bitmap)
        return FALSE;
    BITMAP info = {};
    ::GetObjectW(m_bitmap, sizeof(info), &info);
    m_nBitmapWidth = info.bmWidth;
    m_nBitmapHeight = info.bmHeight;
    m_rcText = {0, 0, m_nBitmapWidth, m_nBitmapHeight};

    SplashRect ownerRect;
    RECT r = {};
    const bool hasOwner = m_pWndOwner && m_pWndOwner->GetSafeHwnd() && m_pWndOwner->GetWindowRect(&r);
    ownerRect = {r.left, r.top, r.right, r.bottom};
    const SplashPoint at =
        SplashPosition(m_dwStyle, m_nBitmapWidth, m_nBitmapHeight, ::GetSystemMetrics(SM_CXFULLSCREEN),
                       ::GetSystemMetrics(SM_CYFULLSCREEN), hasOwner ? &ownerRect : nullptr, {m_nxPos, m_nyPos});
    m_nxPos = at.x;
    m_nyPos = at.y;

    std::uint32_t transparent = 0;
    if (SplashTransparentColour(red, green, blue, &transparent)) {
        m_hRegion = BuildRegionFromBitmap(m_bitmap, transparent);
        // Applied, the region is the window's; refused, it is still ours.
        if (m_hRegion && !(m_hWnd && ::SetWindowRgn(m_hWnd, m_hRegion, TRUE))) {
            ::DeleteObject(m_hRegion);
            m_hRegion = nullptr;
        }
    }
    return TRUE;
}

HRGN CSplashScreenEx::BuildRegionFromBitmap(HBITMAP bitmap, COLORREF transparent)
{
    if (!bitmap)
        return nullptr;
    BITMAP info = {};
    ::GetObjectW(bitmap, sizeof(info), &info);
    HDC windowDc = ::GetDC(m_hWnd);
    const SplashPixelGrid grid = m_pfnReadPixels(windowDc, bitmap, info.bmWidth, info.bmHeight);
    ::ReleaseDC(m_hWnd, windowDc);

    // Unread pixels give no region, so the window stays rectangular.
    const std::optional<SplashRectList> rects = SplashRegionRects(grid, transparent);
    if (!rects)
        return nullptr;
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    for (std::size_t i = 0; region && i < rects->Count(); ++i) {
        const SplashRect& r = (*rects)[i];
        HRGN piece = ::CreateRectRgn(r.left, r.top, r.right, r.bottom);
        ::CombineRgn(region, region, piece, RGN_OR);
        ::DeleteObject(piece);
    }
    return region;
}

void CSplashScreenEx::ShowSplash()
{
    if (!m_hWnd) {
        // No window was made, so nothing will ever delete the object.
        delete this;
        return;
    }
    SetWindowPos(nullptr, m_nxPos, m_nyPos, m_nBitmapWidth, m_nBitmapHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    if ((m_dwStyle & SPLASH_FADE_IN) && m_pfnAnimateWindow)
        m_pfnAnimateWindow(m_hWnd, kFadeInMs, AW_BLEND);
    else
        ShowWindow(SW_SHOW);
    // The time-out runs from the end of the fade-in.
    if (m_dwTimeout)
        SetTimer(IDT_SPLASH_TIMEOUT, m_dwTimeout);
    // The owner is shown and takes the focus after this: under Wine that
    // would bury the splash on the screen.
    splash_on_top::Watch(m_hWnd, kPlaceOnTop);
}

LRESULT CSplashScreenEx::OnPlaceOnTop(WPARAM, LPARAM)
{
    if (!::IsWindowVisible(m_hWnd))
        return 0;
    // Take in what the window system has told first: Wine raises the owner
    // when it learns that the owner was mapped.
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
    // Wine restacks the screen window only when the window order changes or
    // the window is shown: show it again, without activating it.
    ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOWNA);
    return 0;
}

void CSplashScreenEx::OnDestroy()
{
    splash_on_top::Forget(m_hWnd);
    fw::Wnd::OnDestroy();
}

BOOL CSplashScreenEx::HideSplash()
{
    if ((m_dwStyle & SPLASH_FADE_OUT) && m_pfnAnimateWindow)
        m_pfnAnimateWindow(m_hWnd, kFadeOutMs, AW_HIDE | AW_BLEND);
    else
        ShowWindow(SW_HIDE);
    return DestroyWindow();  // deletes this object
}

void CSplashScreenEx::OnTimer(UINT_PTR)
{
    KillTimer(IDT_SPLASH_TIMEOUT);
    HideSplash();
}

bool CSplashScreenEx::PreTranslateMessage(MSG* msg)
{
    if (SplashHidesOnInput(m_dwStyle, msg->message)) {
        HideSplash();
        return true;
    }
    return fw::Wnd::PreTranslateMessage(msg);
}

void CSplashScreenEx::PaintSplash(HDC dc)
{
    if (HDC memory = ::CreateCompatibleDC(dc)) {
        HGDIOBJ oldBitmap = ::SelectObject(memory, m_bitmap);
        ::BitBlt(dc, 0, 0, m_nBitmapWidth, m_nBitmapHeight, memory, 0, 0, SRCCOPY);
        ::SelectObject(memory, oldBitmap);
        ::DeleteDC(memory);
    }
    HGDIOBJ oldFont = ::SelectObject(dc, m_textFont);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, m_crTextColor);
    RECT textRect = m_rcText;
    ::DrawTextW(dc, m_strText.c_str(), -1, &textRect, m_uTextFormat);
    ::SelectObject(dc, oldFont);
}

void CSplashScreenEx::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    PaintSplash(dc);
    ::EndPaint(m_hWnd, &paint);
}

LRESULT CSplashScreenEx::OnPrintClient(WPARAM wParam, LPARAM)
{
    PaintSplash(reinterpret_cast<HDC>(wParam));
    return 1;
}
