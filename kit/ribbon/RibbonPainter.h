// Draws the parts of a ribbon in the visual manager's style: the caption
// row, the application button, tabs, panels, buttons, a folded panel and key
// tips. Used by the bar and by the drop-down of a folded panel.
#pragma once

#include <windows.h>

#include <string>

#include "kit/ribbon/RibbonElements.h"
#include "kit/ribbon/RibbonLayout.h"
#include "kit/look/VisualManager.h"

namespace kit {

inline RECT ToRECT(const RibbonLayout::Rect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

class RibbonPainter {
public:
    // Leaves the DC's selected font and text settings as it found them.
    explicit RibbonPainter(HDC dc);
    ~RibbonPainter();
    RibbonPainter(const RibbonPainter&) = delete;
    RibbonPainter& operator=(const RibbonPainter&) = delete;

    void DrawCaptionRow(const RECT& r);
    void DrawTitle(const RECT& r, const std::wstring& title, bool active);
    // kind is kMinimize, kMaximize or kClose; maximized shows the restore glyph.
    void DrawSystemButton(const RECT& r, RibbonLayout::HitKind kind, bool maximized, bool active,
                          const ButtonState& state);
    void DrawAppButton(const RECT& r, RibbonMainButton& button, const ButtonState& state);
    void DrawTabRow(const RECT& r);
    void DrawTab(const RECT& r, const std::wstring& name, bool active, const ButtonState& state);
    void DrawCategoryBack(const RECT& r, const RECT& activeTab);
    void DrawPanelBack(const RibbonLayout::PanelBox& box, const std::wstring& name);
    void DrawButton(const RECT& r, RibbonLayout::PanelMode mode, const RibbonButton& button,
                    RibbonCategory& category, const ButtonState& state, int textHeight);
    void DrawFoldedPanel(const RECT& r, const RibbonPanel& panel, const ButtonState& state, int textHeight);
    // A key tip centred on x with its top at y.
    void DrawKeyTip(int x, int y, const std::wstring& text);

private:
    void Text(const std::wstring& text, RECT r, UINT format, COLORREF colour);

    HDC m_dc;
    VisualManager& m_vm;
    HGDIOBJ m_oldFont;
    int m_oldBkMode;
    COLORREF m_oldTextColour;
};

}  // namespace kit
