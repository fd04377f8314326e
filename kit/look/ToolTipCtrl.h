// The kit's tool-tip control: the system's tool-tip window (its tools, texts,
// timing and placement) drawn by the kit in the look of its parameters.
#pragma once

#include <windows.h>

#include "fw/Wnd.h"
#include "kit/look/ToolTipParams.h"

namespace kit {

class ToolTipCtrl : public fw::Wnd {
    FW_DECLARE_DYNCREATE(ToolTipCtrl)
    FW_DECLARE_MESSAGE_MAP()
public:
    ToolTipCtrl();

    void SetParams(const ToolTipParams& params) { m_params = params; }
    const ToolTipParams& GetParams() const { return m_params; }
    // The look in force: the visual manager's when the parameters ask for it.
    ToolTipParams ResolvedParams() const;

    // A top-most tool-tip window owned by `owner`. The object goes with it.
    bool Create(HWND owner, DWORD style);

    void Draw(HDC dc);

    BOOL OnEraseBkgnd(HDC) { return TRUE; }
    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

private:
    ToolTipParams m_params;
};

}  // namespace kit
