/*
 * Adds a default icon chosen by button set, then shows the box with the application's name as
 * caption. The main window is the owner only while it is enabled.
 */
#include "fw/AppMessageBox.h"

#include "fw/Module.h"
#include "fw/Prompts.h"
#include "fw/WinApp.h"
#include "fw/Wnd.h"

namespace fw {

int AppMessageBox(const std::wstring& text, UINT type, UINT)
{
    if ((type & MB_ICONMASK) == 0) {
        switch (type & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL:
            type |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            type |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    WinApp* app = WinApp::Current();
    HWND owner = nullptr;
    std::wstring caption;
    if (app) {
        caption = app->m_strAppName;
        // A disabled main window is not used as owner, and the box is then shown unowned.
        if (app->m_pMainWnd && ::IsWindowEnabled(app->m_pMainWnd->GetSafeHwnd()))
            owner = app->m_pMainWnd->GetSafeHwnd();
    }
    return Prompts::MessageBox(owner, text, caption, type);
}

int AppMessageBox(UINT promptId, UINT type, UINT helpId)
{
    // helpId is passed on, but the text overload ignores it.
    return AppMessageBox(LoadStringResource(promptId), type, helpId);
}

}  // namespace fw
