/*
 * Supplies the application's single look: a fixed palette indexed by Colour role, GDI brushes and
 * fonts made on first request and cached per role, and static helpers that fill, gradient-fill and
 * frame rectangles. Instance returns one process-wide object. Refresh deletes every cached brush
 * and font and forgets measured text heights, so the next request rebuilds them from current
 * system metrics. Button faces and tool-tip parameters are composed from the same palette.
 */
#include "kit/look/VisualManager.h"

namespace kit {

namespace {

// A dark blue frame around light, cool-grey bars, with warm yellow for hot
// and pressed items: one style for every look the application offers.
constexpr COLORREF kPalette[] = {
    RGB(41, 57, 85),     // kFrameFace
    RGB(255, 255, 255),  // kFrameText
    RGB(160, 170, 190),  // kFrameTextInactive
    RGB(77, 96, 130),    // kCaptionButtonHot
    RGB(30, 45, 70),     // kCaptionButtonPressed
    RGB(232, 17, 35),    // kCloseButtonHot
    RGB(241, 112, 122),  // kCloseButtonPressed
    RGB(207, 214, 229),  // kBarFaceTop
    RGB(188, 199, 216),  // kBarFaceBottom
    RGB(142, 155, 188),  // kBarBorder
    RGB(233, 237, 243),  // kPanelFaceTop
    RGB(213, 220, 232),  // kPanelFaceBottom
    RGB(164, 179, 203),  // kPanelBorder
    RGB(193, 203, 219),  // kPanelCaptionFace
    RGB(30, 57, 91),     // kPanelCaptionText
    RGB(207, 214, 229),  // kTabActiveFace
    RGB(142, 155, 188),  // kTabActiveBorder
    RGB(255, 255, 255),  // kTabText
    RGB(30, 57, 91),     // kTabActiveText
    RGB(30, 30, 30),     // kText
    RGB(141, 150, 165),  // kTextDisabled
    RGB(255, 252, 244),  // kHotFaceTop
    RGB(255, 243, 207),  // kHotFaceBottom
    RGB(229, 195, 101),  // kHotBorder
    RGB(255, 232, 166),  // kPressedFaceTop
    RGB(255, 215, 120),  // kPressedFaceBottom
    RGB(194, 155, 41),   // kPressedBorder
    RGB(51, 102, 204),   // kFocusBorder
    RGB(77, 110, 160),   // kAppButtonTop
    RGB(30, 58, 102),    // kAppButtonBottom
    RGB(110, 145, 195),  // kAppButtonHotTop
    RGB(45, 80, 130),    // kAppButtonHotBottom
    RGB(20, 35, 60),     // kAppButtonBorder
    RGB(250, 250, 250),  // kKeyTipFace
    RGB(118, 118, 118),  // kKeyTipBorder
    RGB(30, 30, 30),     // kKeyTipText
    RGB(77, 96, 130),    // kPaneCaptionFace
    RGB(255, 255, 255),  // kPaneCaptionText
    RGB(255, 232, 166),  // kPaneCaptionActiveFace
    RGB(30, 30, 30),     // kPaneCaptionActiveText
    RGB(255, 255, 255),  // kWindowFace
    RGB(0, 0, 0),        // kWindowText
    RGB(51, 153, 255),   // kSelectionFace
    RGB(255, 255, 255),  // kSelectionText
    RGB(213, 218, 227),  // kGridLine
    RGB(232, 236, 242),  // kHeaderFace
    RGB(250, 251, 254),  // kToolTipFaceTop
    RGB(221, 231, 245),  // kToolTipFaceBottom
    RGB(118, 134, 163),  // kToolTipBorder
    RGB(30, 57, 91),     // kToolTipText
};
// Keeps the palette in step with the Colour enumeration, so adding a role without an entry fails
// to compile.
static_assert(sizeof(kPalette) / sizeof(kPalette[0]) == static_cast<int>(Colour::kCount),
              "one palette entry per colour role");

LOGFONTW SystemFont(Font font)
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    // If the system metrics cannot be read, the message and caption fonts fall back to one fixed
    // face of normal weight.
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        LOGFONTW fallback = {};
        fallback.lfHeight = -11;
        fallback.lfWeight = FW_NORMAL;
        lstrcpynW(fallback.lfFaceName, L"Tahoma", LF_FACESIZE);
        metrics.lfMessageFont = metrics.lfCaptionFont = fallback;
    }
    switch (font) {
    case Font::kBold:
        // Bold is the message font at bold weight, and any role other than bold or caption gets
        // the plain message font.
        metrics.lfMessageFont.lfWeight = FW_BOLD;
        return metrics.lfMessageFont;
    case Font::kCaption:
        return metrics.lfCaptionFont;
    default:
        return metrics.lfMessageFont;
    }
}

}  // namespace

VisualManager& VisualManager::Instance()
{
    // Created on first call and destroyed at exit, when its destructor frees the cached GDI
    // objects.
    static VisualManager manager;
    return manager;
}

VisualManager::~VisualManager()
{
    Refresh();
}

COLORREF VisualManager::GetColour(Colour colour) const
{
    const int index = static_cast<int>(colour);
    // Out-of-range roles give black rather than reading past the palette.
    return index >= 0 && index < static_cast<int>(Colour::kCount) ? kPalette[index] : RGB(0, 0, 0);
}

void VisualManager::GetToolTipParams(ToolTipParams* params) const
{
    // Rounded corners and a vertical gradient between the two tool-tip faces; fields not set here
    // keep the caller's values.
    params->m_bRoundedCorners = true;
    params->m_clrFill = GetColour(Colour::kToolTipFaceTop);
    params->m_clrFillGradient = GetColour(Colour::kToolTipFaceBottom);
    params->m_clrBorder = GetColour(Colour::kToolTipBorder);
    params->m_clrText = GetColour(Colour::kToolTipText);
}

HBRUSH VisualManager::GetBrush(Colour colour)
{
    const int index = static_cast<int>(colour);
    if (index < 0 || index >= static_cast<int>(Colour::kCount)) return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // Each brush is created once per role and kept until Refresh, and the manager owns it, so
    // callers must not delete it.
    if (!m_brushes[index]) m_brushes[index] = CreateSolidBrush(kPalette[index]);
    return m_brushes[index];
}

HFONT VisualManager::GetFont(Font font)
{
    const int index = static_cast<int>(font);
    if (index < 0 || index >= static_cast<int>(Font::kCount)) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (!m_fonts[index]) {
        const LOGFONTW logFont = SystemFont(font);
        m_fonts[index] = CreateFontIndirectW(&logFont);
        if (!m_fonts[index]) m_fonts[index] = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    return m_fonts[index];
}

int VisualManager::GetTextHeight(Font font)
{
    const int index = static_cast<int>(font);
    if (index < 0 || index >= static_cast<int>(Font::kCount)) return 13;
    // Zero marks a height not yet measured. It is measured once on a screen DC with the role's
    // font, and 13 is used when the metrics report nothing.
    if (!m_textHeights[index]) {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, GetFont(font));
        TEXTMETRICW tm = {};
        GetTextMetricsW(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        m_textHeights[index] = tm.tmHeight > 0 ? tm.tmHeight : 13;
    }
    return m_textHeights[index];
}

void VisualManager::Refresh()
{
    for (HBRUSH& brush : m_brushes) {
        if (brush) DeleteObject(brush);
        brush = nullptr;
    }
    for (HFONT& font : m_fonts) {
        // Stock fonts are not ours to delete; DeleteObject ignores them anyway.
        if (font) DeleteObject(font);
        font = nullptr;
    }
    for (int& height : m_textHeights) height = 0;
}

// ExtTextOut with an opaque background fills without creating a brush.
void VisualManager::FillSolid(HDC dc, const RECT& r, COLORREF colour)
{
    const COLORREF old = SetBkColor(dc, colour);
    // An opaque ExtTextOut with no text fills r with the background colour, which is then
    // restored.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    SetBkColor(dc, old);
}

void VisualManager::FillGradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom)
{
    // Empty or inverted rectangles draw nothing, and equal colours take the solid fill.
    if (r.right <= r.left || r.bottom <= r.top) return;
    if (top == bottom) {
        FillSolid(dc, r, top);
        return;
    }
    TRIVERTEX vertices[2] = {};
    vertices[0].x = r.left;
    vertices[0].y = r.top;
    // TRIVERTEX channels are 16-bit, so each 8-bit value moves to the high byte: 0xFF becomes
    // 0xFF00.
    vertices[0].Red = static_cast<COLOR16>(GetRValue(top) << 8);
    vertices[0].Green = static_cast<COLOR16>(GetGValue(top) << 8);
    vertices[0].Blue = static_cast<COLOR16>(GetBValue(top) << 8);
    vertices[1].x = r.right;
    vertices[1].y = r.bottom;
    vertices[1].Red = static_cast<COLOR16>(GetRValue(bottom) << 8);
    vertices[1].Green = static_cast<COLOR16>(GetGValue(bottom) << 8);
    vertices[1].Blue = static_cast<COLOR16>(GetBValue(bottom) << 8);
    // One rectangle from vertex 0 at top-left to vertex 1 at bottom-right, shaded top to bottom;
    // if the call fails, the top colour is filled flat instead.
    GRADIENT_RECT mesh = {0, 1};
    // GDI32's own entry, as for the blending: no import of MSIMG32.
    if (!GdiGradientFill(dc, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V)) FillSolid(dc, r, top);
}

void VisualManager::FrameSolid(HDC dc, const RECT& r, COLORREF colour)
{
    if (r.right <= r.left || r.bottom <= r.top) return;
    // Four one-pixel strips along the inside of r, with the corner pixels painted twice.
    const RECT edges[4] = {
        {r.left, r.top, r.right, r.top + 1},
        {r.left, r.bottom - 1, r.right, r.bottom},
        {r.left, r.top, r.left + 1, r.bottom},
        {r.right - 1, r.top, r.right, r.bottom},
    };
    for (const RECT& edge : edges) FillSolid(dc, edge, colour);
}

void VisualManager::FrameRounded(HDC dc, const RECT& r, COLORREF colour)
{
    if (r.right - r.left < 3 || r.bottom - r.top < 3) {
        FrameSolid(dc, r, colour);
        return;
    }
    // Each edge stops one pixel short of the corners and leaves the four corner pixels unpainted:
    // a 10 by 10 rectangle gets 8-pixel edges. Anything under 3 pixels either way gets the square
    // frame.
    const RECT edges[4] = {
        {r.left + 1, r.top, r.right - 1, r.top + 1},
        {r.left + 1, r.bottom - 1, r.right - 1, r.bottom},
        {r.left, r.top + 1, r.left + 1, r.bottom - 1},
        {r.right - 1, r.top + 1, r.right, r.bottom - 1},
    };
    for (const RECT& edge : edges) FillSolid(dc, edge, colour);
}

void VisualManager::DrawButtonFace(HDC dc, const RECT& r, const ButtonState& state)
{
    // Pressed takes precedence over hot, and a button in neither state gets no face, so whatever
    // is behind it shows.
    if (state.pressed) {
        FillGradient(dc, r, GetColour(Colour::kPressedFaceTop), GetColour(Colour::kPressedFaceBottom));
        FrameRounded(dc, r, GetColour(Colour::kPressedBorder));
    } else if (state.hot) {
        FillGradient(dc, r, GetColour(Colour::kHotFaceTop), GetColour(Colour::kHotFaceBottom));
        FrameRounded(dc, r, GetColour(Colour::kHotBorder));
    }
    if (state.focused) {
        RECT inner = r;
        // The focus frame moves in by one pixel when a face frame was drawn, so it sits inside
        // that frame rather than over it.
        if (state.hot || state.pressed) InflateRect(&inner, -1, -1);
        FrameRounded(dc, inner, GetColour(Colour::kFocusBorder));
    }
}

}  // namespace kit
