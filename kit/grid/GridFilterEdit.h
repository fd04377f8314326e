// One box of a grid's filter row: an edit control that shows a prompt while
// it is empty and unfocused, walks the row with Tab and opens no menu.
#pragma once

#include <windows.h>

#include <string>

#include "fw/Wnd.h"

namespace kit {

class GridFilterEdit : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    explicit GridFilterEdit(const std::wstring& prompt) : m_prompt(prompt) {}

    // The prompt stands in an empty box that has no focus.
    bool ShowsPrompt() const;

    void OnPaint();
    void OnSetFocus(HWND previous);
    void OnKillFocus(HWND next);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnContextMenu(HWND, POINT) {}

private:
    const std::wstring& m_prompt;
};

}  // namespace kit
