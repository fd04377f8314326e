// Which control and look each kind of tool tip gets. Bars and controls ask it
// for their tool-tip window; with no manager started, or none set for the
// kind, they get the system's plain one.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <array>

#include "fw/RuntimeClass.h"
#include "kit/look/ToolTipParams.h"
#include "kit/base/WorkspaceService.h"

namespace kit {

// Kinds of tool tip, one bit each; kToolTipAll covers every kind.
enum : UINT {
    kToolTipDefault = 0x0001,
    kToolTipRibbon = 0x0002,
    kToolTipGrid = 0x0004,
    kToolTipAll = 0xFFFF,
};

class ToolTipManager : public WorkspaceService<ToolTipManager> {
public:
    // For every kind in typeMask: tool tips are made from controlClass (a
    // kit::ToolTipCtrl or derived; null: the system's plain control) with
    // params (null: the defaults).
    void SetToolTipParams(UINT typeMask, const fw::RuntimeClass* controlClass, const ToolTipParams* params);

    // A new top-most tool-tip window owned by `owner` for a tool tip of one
    // kind. Destroy it with DestroyWindow; a kit control goes with it.
    static HWND CreateToolTip(HWND owner, UINT type, DWORD style = TTS_ALWAYSTIP | TTS_NOPREFIX);

private:
    struct Kind {
        const fw::RuntimeClass* controlClass = nullptr;
        ToolTipParams params;
    };
    static int KindIndex(UINT type);

    std::array<Kind, 16> m_kinds;
};

}  // namespace kit
