#include "fw/Dialog.h"

#include <exception>

#include "fw/Module.h"
#include "fw/NestedBoxGuard.h"
#include "fw/WinApp.h"

namespace fw {

FW_BEGIN_MESSAGE_MAP(Dialog, Wnd)
FW_ON_COMMAND(IDOK, &Dialog::HandleOK)
FW_ON_COMMAND(IDCANCEL, &Dialog::HandleCancel)
FW_END_MESSAGE_MAP()

Dialog::Dialog(UINT templateId, Wnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent)
{
}

INT_PTR Dialog::DoModal()
{
    Wnd* owner = m_pParentWnd;
    if (!owner && WinApp::Current())
        owner = WinApp::Current()->m_pMainWnd;
    const HWND ownerWindow = NestedBoxGuard::ModalOwnerFor(owner ? owner->GetSafeHwnd() : nullptr);
    const NestedBoxGuard guard(ownerWindow);
    return ::DialogBoxParamW(InstanceHandle(), MAKEINTRESOURCEW(m_nIDTemplate), ownerWindow,
                             &Dialog::StaticDialogProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK Dialog::StaticDialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam)
{
    // Only the initialisation comes here: from then on the subclass sees
    // every message first, and what it leaves reaches the dialog manager.
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* dialog = reinterpret_cast<Dialog*>(lParam);
    if (!dialog || !dialog->SubclassWindow(hwnd))
        return TRUE;
    try {
        return dialog->OnInitDialog();
    } catch (const std::exception& e) {
        ::OutputDebugStringA(e.what());
    } catch (...) {
        ::OutputDebugStringA("fw: exception in OnInitDialog\n");
    }
    return TRUE;
}

BOOL Dialog::OnInitDialog()
{
    // A template without a place of its own opens centred on its owner.
    if (!(GetStyle() & DS_CENTER))
        CenterWindow();
    return TRUE;
}

void Dialog::OnOK()
{
    EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void Dialog::EndDialog(INT_PTR result)
{
    ::EndDialog(m_hWnd, result);
}

}  // namespace fw
