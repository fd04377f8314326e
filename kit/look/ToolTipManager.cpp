/*
 * Keeps one control class and parameter set for each of 16 tool-tip kinds, one kind per bit, and
 * builds tool-tip windows from them. A kind with no class set, or no current manager, gets the
 * system's plain window.
 */
#include "kit/look/ToolTipManager.h"

#include "kit/look/ToolTipCtrl.h"

namespace kit {

int ToolTipManager::KindIndex(UINT type)
{
    // Only the lowest set bit counts: 0x0006 gives 1, kToolTipAll gives 0 and zero gives -1.
    for (int i = 0; i < 16; ++i)
        if (type & (1u << i))
            return i;
    return -1;
}

void ToolTipManager::SetToolTipParams(UINT typeMask, const fw::RuntimeClass* controlClass,
                                      const ToolTipParams* params)
{
    for (int i = 0; i < 16; ++i) {
        if (!(typeMask & (1u << i)))
            continue;
        // Each kind in the mask is overwritten, and null params reset it to the defaults.
        m_kinds[static_cast<std::size_t>(i)].controlClass = controlClass;
        m_kinds[static_cast<std::size_t>(i)].params = params ? *params : ToolTipParams();
    }
}

HWND ToolTipManager::CreateToolTip(HWND owner, UINT type, DWORD style)
{
    const int index = KindIndex(type);
    ToolTipManager* manager = Current();
    if (manager && index >= 0) {
        const Kind& kind = manager->m_kinds[static_cast<std::size_t>(index)];
        // Only classes derived from ToolTipCtrl are built as kit controls; any other class falls
        // through to the plain system window.
        if (kind.controlClass && kind.controlClass->IsDerivedFrom(FW_RUNTIME_CLASS(ToolTipCtrl))) {
            auto* control = static_cast<ToolTipCtrl*>(kind.controlClass->CreateObject());
            if (control) {
                control->SetParams(kind.params);
                // A failed creation has deleted the object.
                return control->Create(owner, style) ? control->GetSafeHwnd() : nullptr;
            }
        }
    }
    return ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace kit
