// The caption bar: a strip under the ribbon that shows one line of text in
// the bar's font (the frame's status line for the open file).
#pragma once

#include <windows.h>

#include <string>

#include "kit/frame/ControlBar.h"

namespace kit {

enum class BarTextAlign { kLeft, kCenter, kRight };

class CaptionBar : public ControlBar {
    FW_DECLARE_MESSAGE_MAP()
public:
    // height -1: from the font, now and whenever the font changes.
    // messageBarMode is recorded: the bar never shows a message-bar close button.
    bool Create(DWORD style, fw::Wnd* parent, UINT id, int height = -1, bool messageBarMode = false);

    void SetFlatBorder(bool flat = true);
    bool IsFlatBorder() const { return m_bFlatBorder; }
    void SetText(const std::wstring& text, BarTextAlign align = BarTextAlign::kLeft);
    const std::wstring& GetText() const { return m_text; }
    BarTextAlign GetTextAlign() const { return m_align; }
    bool IsMessageBarMode() const { return m_bMessageBarMode; }

    int CalcHeight(int width) override;

    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);

private:
    HFONT TextFont() const;

    std::wstring m_text;
    BarTextAlign m_align = BarTextAlign::kLeft;
    HFONT m_font = nullptr;  // not owned: set by WM_SETFONT
    int m_fixedHeight = -1;
    bool m_bFlatBorder = false;
    bool m_bMessageBarMode = false;
};

}  // namespace kit
