#include "kit/ribbon/RibbonFrameHook.h"

#include <commctrl.h>

#include "kit/ribbon/RibbonBar.h"

namespace kit {

namespace {

constexpr UINT_PTR kHookId = 0x52424E;  // one hook per frame, whatever the ribbon
constexpr wchar_t kMinimisedMenu[] = L"kit.RibbonFrame.MinimisedMenu";

// Minimised, the ribbon is out of sight: the window takes back the system's
// caption (icon, title, restore, maximise, close) and lends out its menu bar,
// which the system would otherwise draw in the caption's place.
void KeepSystemCaptionWhileMinimised(HWND hwnd, bool minimised)
{
    const bool captionLent = GetPropW(hwnd, kMinimisedMenu) != nullptr;
    if (minimised == captionLent) return;
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    if (minimised) {
        HMENU menu = GetMenu(hwnd);
        // A marker even without a menu, so that the restore knows.
        SetPropW(hwnd, kMinimisedMenu, menu ? static_cast<HANDLE>(menu) : reinterpret_cast<HANDLE>(-1));
        SetWindowLongPtrW(hwnd, GWL_STYLE, style | WS_CAPTION);
        if (menu) SetMenu(hwnd, nullptr);
    } else {
        HANDLE menu = RemovePropW(hwnd, kMinimisedMenu);
        SetWindowLongPtrW(hwnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CAPTION));
        if (menu != reinterpret_cast<HANDLE>(-1)) SetMenu(hwnd, static_cast<HMENU>(menu));
    }
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

LRESULT CALLBACK FrameHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData)
{
    auto* ribbon = reinterpret_cast<RibbonBar*>(refData);
    // Nothing may unwind through the frame's window procedure.
    try {
        switch (message) {
        case WM_NCHITTEST: {
            const LRESULT hit = DefSubclassProc(hwnd, message, wParam, lParam);
            if (hit != HTCLIENT || !ribbon->GetSafeHwnd() || !ribbon->IsWindowVisible()) return hit;
            POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ScreenToClient(ribbon->GetSafeHwnd(), &pt);
            RECT client;
            ribbon->GetClientRect(&client);
            if (PtInRect(&client, pt) && ribbon->HitTest(pt).kind == RibbonLayout::HitKind::kCaption) return HTCAPTION;
            return hit;
        }
        case WM_NCCALCSIZE:
            // The frame's menu bar gets no room in any state: the menu stays
            // attached, and the ribbon shows it beside its tabs.
            if (wParam && ::GetMenu(hwnd) && !::IsIconic(hwnd)) {
                auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
                const LONG windowTop = params->rgrc[0].top;
                const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
                RECT border = {0, 0, 0, 0};
                AdjustWindowRectEx(&border, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                                   static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
                params->rgrc[0].top = windowTop - border.top;
                ribbon->OnFrameMenuChanged();
                return result;
            }
            ribbon->OnFrameMenuChanged();
            break;
        case WM_SETTEXT: {
            const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
            ribbon->OnFrameTitleChanged();
            return result;
        }
        case WM_NCACTIVATE:
            ribbon->OnFrameActivate(wParam != FALSE);
            break;
        case WM_SIZE: {
            const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
            KeepSystemCaptionWhileMinimised(hwnd, wParam == SIZE_MINIMIZED);
            ribbon->OnFrameStateChanged();
            return result;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                ribbon->ClosePanelPopup();
                ribbon->HideKeyTips(false);
            }
            break;
        case WM_ENTERSIZEMOVE:
        case WM_ENTERMENULOOP:
            ribbon->ClosePanelPopup();
            break;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_KEYMENU && ribbon->IsWindowVisible()) {
                // Alt (or F10) alone shows the key tips; Alt with a letter
                // goes to the application button or opens a menu item.
                if (lParam == 0) {
                    ribbon->ShowKeyTips();
                    return 0;
                }
                if (ribbon->OnAltKey(static_cast<wchar_t>(lParam & 0xFFFF))) return 0;
            }
            break;
        case WM_NCDESTROY:
            // A menu lent out while minimised goes with the window.
            if (HANDLE menu = RemovePropW(hwnd, kMinimisedMenu); menu && menu != reinterpret_cast<HANDLE>(-1))
                DestroyMenu(static_cast<HMENU>(menu));
            UnhookRibbonFrame(hwnd, ribbon);
            break;
        default:
            break;
        }
    } catch (...) {
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

bool HookRibbonFrame(HWND frame, RibbonBar* ribbon)
{
    if (!frame || !ribbon) return false;
    if (!SetWindowSubclass(frame, &FrameHookProc, kHookId, reinterpret_cast<DWORD_PTR>(ribbon))) return false;
    // Laid out again through the hook: no caption, no room for a menu bar.
    const LONG_PTR style = GetWindowLongPtrW(frame, GWL_STYLE);
    SetWindowLongPtrW(frame, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CAPTION));
    SetWindowPos(frame, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
}

void UnhookRibbonFrame(HWND frame, RibbonBar*)
{
    if (frame) RemoveWindowSubclass(frame, &FrameHookProc, kHookId);
}

}  // namespace kit
