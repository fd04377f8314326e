// The splash screen: an owned, top-most pop-up showing one bitmap, cut to its
// non-transparent pixels, fading in and out where the system can, gone after
// its time-out. Nobody keeps it: the object deletes itself with its window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "dialogs/SplashPlacement.h"
#include "fw/Wnd.h"

constexpr UINT_PTR IDT_SPLASH_TIMEOUT = 0;

class CSplashScreenEx : public fw::Wnd {
    FW_DECLARE_DYNAMIC(CSplashScreenEx)
    FW_DECLARE_MESSAGE_MAP()
public:
    using AnimateWindowFn = BOOL(WINAPI*)(HWND, DWORD, DWORD);
    using PixelReaderFn = SplashPixelGrid (*)(HDC compatible, HBITMAP bitmap, int width, int height);

    // The picture's colours, top row first; fewer than its size on failure.
    static SplashPixelGrid ReadPixels(HDC compatible, HBITMAP bitmap, int width, int height);

    CSplashScreenEx();
    ~CSplashScreenEx() override;

    BOOL Create(fw::Wnd* owner, const wchar_t* text = nullptr, DWORD timeout = 2000, DWORD style = 0);
    BOOL SetSplashBitmap(UINT bitmapId, short red = -1, short green = -1, short blue = -1);
    void ShowSplash();
    BOOL HideSplash();

    HRGN BuildRegionFromBitmap(HBITMAP bitmap, COLORREF transparent);
    void PaintSplash(HDC dc);
    void UseDefaultTextFont();

    bool PreTranslateMessage(MSG* msg) override;

    BOOL OnEraseBkgnd(HDC) { return TRUE; }
    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    LRESULT OnPlaceOnTop(WPARAM wParam, LPARAM lParam);

protected:
    AnimateWindowFn m_pfnAnimateWindow = nullptr;
    PixelReaderFn m_pfnReadPixels = &CSplashScreenEx::ReadPixels;
    fw::Wnd* m_pWndOwner = nullptr;
    HBITMAP m_bitmap = nullptr;
    HFONT m_textFont = nullptr;
    HRGN m_hRegion = nullptr;
    DWORD m_dwStyle = 0;
    DWORD m_dwTimeout = 2000;
    std::wstring m_strText;
    RECT m_rcText = {0, 0, 0, 0};
    UINT m_uTextFormat = DT_CENTER | DT_VCENTER | DT_WORDBREAK;
    COLORREF m_crTextColor = 0;
    int m_nBitmapWidth = 0;
    int m_nBitmapHeight = 0;
    int m_nxPos = 0;
    int m_nyPos = 0;
};
