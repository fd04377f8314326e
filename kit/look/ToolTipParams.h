// How a tool tip of the kit looks. At its defaults it draws in the system's
// tool-tip colours; with m_bVisualManagerTheme it takes the current visual
// manager's look each time it is shown.
#pragma once

#include <windows.h>

namespace kit {

constexpr COLORREF kToolTipSystemColour = CLR_INVALID;

struct ToolTipParams {
    bool m_bRoundedCorners = false;
    bool m_bBoldLabel = false;
    COLORREF m_clrFill = kToolTipSystemColour;          // COLOR_INFOBK
    COLORREF m_clrFillGradient = kToolTipSystemColour;  // none: a flat fill
    COLORREF m_clrText = kToolTipSystemColour;          // COLOR_INFOTEXT
    COLORREF m_clrBorder = kToolTipSystemColour;        // COLOR_INFOTEXT
    bool m_bVisualManagerTheme = false;
};

}  // namespace kit
