/*
 * Paints each part of the ribbon onto one device context, taking colours, fonts and the button
 * face from the visual manager's single instance. The constructor selects the regular font and a
 * transparent background and saves the DC's previous font, background mode and text colour. The
 * destructor puts all three back, so a painter should live only within one paint pass on its DC.
 * Every label goes through Text, which sets the colour for each call. Caption glyphs, the corners
 * of the application button, tab edges and the drop-down arrow are built from solid fills one
 * pixel thick.
 */
#include "kit/ribbon/RibbonPainter.h"

#include <cwctype>

namespace kit {

namespace {

// Every label is a single line, shows an ampersand as itself rather than as a mnemonic underline,
// and ends in an ellipsis when it does not fit its box.
constexpr UINT kLineFormat = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

// Sets one pixel by filling the 1 x 1 rectangle at x, y; the right and bottom edges are exclusive,
// as for every RECT here.
void Pixel(HDC dc, int x, int y, COLORREF colour)
{
    const RECT r = {x, y, x + 1, y + 1};
    VisualManager::FillSolid(dc, r, colour);
}

}  // namespace

// Initialisation follows the members' declared order. m_vm must be set before m_oldFont's
// initializer calls GetFont. SelectObject and SetBkMode return the DC's previous font and mode,
// which the destructor restores.
RibbonPainter::RibbonPainter(HDC dc)
    : m_dc(dc),
      m_vm(VisualManager::Instance()),
      m_oldFont(SelectObject(dc, m_vm.GetFont(Font::kRegular))),
      m_oldBkMode(SetBkMode(dc, TRANSPARENT)),
      m_oldTextColour(GetTextColor(dc))
{
}

RibbonPainter::~RibbonPainter()
{
    SelectObject(m_dc, m_oldFont);
    SetBkMode(m_dc, m_oldBkMode);
    SetTextColor(m_dc, m_oldTextColour);
}

// DrawTextW takes a non-const rectangle, so r is a copy and the caller's box is left alone. Empty
// text, or a box with no width, draws nothing and leaves the text colour unchanged.
void RibbonPainter::Text(const std::wstring& text, RECT r, UINT format, COLORREF colour)
{
    if (text.empty() || r.right <= r.left) return;
    SetTextColor(m_dc, colour);
    DrawTextW(m_dc, text.c_str(), static_cast<int>(text.size()), &r, format);
}

void RibbonPainter::DrawCaptionRow(const RECT& r)
{
    VisualManager::FillSolid(m_dc, r, m_vm.GetColour(Colour::kFrameFace));
}

void RibbonPainter::DrawTitle(const RECT& r, const std::wstring& title, bool active)
{
    // The caption font serves only the title; the regular font is selected again afterwards, so
    // later labels from this painter keep the font the constructor chose.
    SelectObject(m_dc, m_vm.GetFont(Font::kCaption));
    Text(title, r, kLineFormat | DT_CENTER | DT_VCENTER,
         m_vm.GetColour(active ? Colour::kFrameText : Colour::kFrameTextInactive));
    SelectObject(m_dc, m_vm.GetFont(Font::kRegular));
}

void RibbonPainter::DrawSystemButton(const RECT& r, RibbonLayout::HitKind kind, bool maximized, bool active,
                                     const ButtonState& state)
{
    // Pressed takes precedence over hot. A button in neither state keeps the caption row's
    // background. The close button has its own hot and pressed colours.
    const bool close = kind == RibbonLayout::HitKind::kClose;
    if (state.pressed) {
        VisualManager::FillSolid(m_dc, r, m_vm.GetColour(close ? Colour::kCloseButtonPressed : Colour::kCaptionButtonPressed));
    } else if (state.hot) {
        VisualManager::FillSolid(m_dc, r, m_vm.GetColour(close ? Colour::kCloseButtonHot : Colour::kCaptionButtonHot));
    }
    if (state.focused) VisualManager::FrameSolid(m_dc, r, m_vm.GetColour(Colour::kHotBorder));
    // A hovered button's glyph uses the active text colour even when the window is inactive.
    const COLORREF ink = m_vm.GetColour(active || state.hot ? Colour::kFrameText : Colour::kFrameTextInactive);
    // 10 x 10 glyphs of one-pixel lines, drawn without pens.
    const int x = (r.left + r.right) / 2 - 5;
    const int y = (r.top + r.bottom) / 2 - 5;
    switch (kind) {
    case RibbonLayout::HitKind::kMinimize:
        // Minimize is a single line along the glyph's bottom row.
        VisualManager::FillSolid(m_dc, {x, y + 9, x + 10, y + 10}, ink);
        break;
    case RibbonLayout::HitKind::kMaximize:
        if (maximized) {
            // Restore is an 8 x 8 frame at the lower left, plus the top and right edges of a
            // second square two pixels up and to the right.
            VisualManager::FrameSolid(m_dc, {x, y + 2, x + 8, y + 10}, ink);
            VisualManager::FillSolid(m_dc, {x + 2, y, x + 10, y + 1}, ink);
            VisualManager::FillSolid(m_dc, {x + 9, y, x + 10, y + 8}, ink);
        } else {
            VisualManager::FrameSolid(m_dc, {x, y, x + 10, y + 10}, ink);
            // Maximize is a 10 x 10 frame whose top edge is thickened to two rows.
            VisualManager::FillSolid(m_dc, {x, y + 1, x + 10, y + 2}, ink);
        }
        break;
    default:
        // Any other kind draws an X from the box's two diagonals, with one pixel per row for each.
        for (int i = 0; i < 10; ++i) {
            Pixel(m_dc, x + i, y + i, ink);
            Pixel(m_dc, x + 9 - i, y + i, ink);
        }
        break;
    }
}

void RibbonPainter::DrawAppButton(const RECT& r, RibbonMainButton& button, const ButtonState& state)
{
    // Pressed swaps the normal gradient's colours so the bottom colour is on top; hot has its own
    // pair.
    if (state.pressed) {
        VisualManager::FillGradient(m_dc, r, m_vm.GetColour(Colour::kAppButtonBottom), m_vm.GetColour(Colour::kAppButtonTop));
    } else if (state.hot) {
        VisualManager::FillGradient(m_dc, r, m_vm.GetColour(Colour::kAppButtonHotTop),
                                    m_vm.GetColour(Colour::kAppButtonHotBottom));
    } else {
        VisualManager::FillGradient(m_dc, r, m_vm.GetColour(Colour::kAppButtonTop), m_vm.GetColour(Colour::kAppButtonBottom));
    }
    // The frame colour in the corners rounds the face off.
    const COLORREF frame = m_vm.GetColour(Colour::kFrameFace);
    // Painted after the gradient, so they overwrite the face's four corner pixels.
    Pixel(m_dc, r.left, r.top, frame);
    Pixel(m_dc, r.right - 1, r.top, frame);
    Pixel(m_dc, r.left, r.bottom - 1, frame);
    Pixel(m_dc, r.right - 1, r.bottom - 1, frame);
    ToolBarImages& image = button.GetImage();
    if (image.IsValid()) {
        const SIZE size = image.GetImageSize();
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        // Scaled down to fit when larger than the button; never up.
        int cx = size.cx;
        int cy = size.cy;
        // The aspect ratio is kept with integer division. Example: a 64 x 32 image in a 40 x 30
        // button gives 64 * 30 = 1920 > 32 * 40 = 1280, so the width binds: cy = 32 * 40 / 64 = 20
        // and cx = 40. The image is then centred 5 pixels down.
        if (cx > w || cy > h) {
            if (cx * h > cy * w) {
                cy = cy * w / cx;
                cx = w;
            } else {
                cx = cx * h / cy;
                cy = h;
            }
        }
        image.Draw(m_dc, 0, r.left + (w - cx) / 2, r.top + (h - cy) / 2, false, cx, cy);
    }
    // Drawn after the image, so the label lies over it.
    Text(button.GetText(), r, kLineFormat | DT_CENTER | DT_VCENTER, m_vm.GetColour(Colour::kFrameText));
    // The border is drawn last so it sits over the face and the corner pixels. Focus replaces the
    // border's colour rather than adding a second frame.
    VisualManager::FrameRounded(m_dc, r, m_vm.GetColour(state.focused ? Colour::kHotBorder : Colour::kAppButtonBorder));
}

void RibbonPainter::DrawTabRow(const RECT& r)
{
    VisualManager::FillSolid(m_dc, r, m_vm.GetColour(Colour::kFrameFace));
}

void RibbonPainter::DrawTab(const RECT& r, const std::wstring& name, bool active, const ButtonState& state)
{
    // The face starts 3 pixels below the tab's top and reaches one row past r's bottom.
    // DrawCategoryBack leaves the border in that row open under the active tab, so the tab and the
    // category area join.
    const RECT face = {r.left, r.top + 3, r.right, r.bottom + 1};
    if (active) {
        VisualManager::FillSolid(m_dc, face, m_vm.GetColour(Colour::kTabActiveFace));
        const COLORREF border = m_vm.GetColour(Colour::kTabActiveBorder);
        // The top edge is inset one pixel at each end and the side edges start one row lower,
        // which leaves both top corners unpainted. With no bottom edge, the tab stays open
        // downward.
        VisualManager::FillSolid(m_dc, {face.left + 1, face.top, face.right - 1, face.top + 1}, border);
        VisualManager::FillSolid(m_dc, {face.left, face.top + 1, face.left + 1, face.bottom}, border);
        VisualManager::FillSolid(m_dc, {face.right - 1, face.top + 1, face.right, face.bottom}, border);
    } else if (state.hot) {
        // The hot frame ends at r.bottom and does not take the extra row the active face uses.
        VisualManager::FrameRounded(m_dc, {face.left, face.top, face.right, r.bottom}, m_vm.GetColour(Colour::kCaptionButtonHot));
    }
    if (state.focused) VisualManager::FrameRounded(m_dc, {face.left + 1, face.top + 1, face.right - 1, r.bottom - 1},
                                                   m_vm.GetColour(Colour::kFocusBorder));
    Text(name, face, kLineFormat | DT_CENTER | DT_VCENTER,
         m_vm.GetColour(active ? Colour::kTabActiveText : Colour::kTabText));
}

void RibbonPainter::DrawCategoryBack(const RECT& r, const RECT& activeTab)
{
    VisualManager::FillGradient(m_dc, r, m_vm.GetColour(Colour::kBarFaceTop), m_vm.GetColour(Colour::kBarFaceBottom));
    const COLORREF border = m_vm.GetColour(Colour::kTabActiveBorder);
    // The top edge runs on both sides of the active tab, which opens into it.
    if (activeTab.right > activeTab.left) {
        VisualManager::FillSolid(m_dc, {r.left, r.top, activeTab.left + 1, r.top + 1}, border);
        VisualManager::FillSolid(m_dc, {activeTab.right - 1, r.top, r.right, r.top + 1}, border);
    } else {
        VisualManager::FillSolid(m_dc, {r.left, r.top, r.right, r.top + 1}, border);
    }
    VisualManager::FillSolid(m_dc, {r.left, r.bottom - 1, r.right, r.bottom}, m_vm.GetColour(Colour::kBarBorder));
}

void RibbonPainter::DrawPanelBack(const RibbonLayout::PanelBox& box, const std::wstring& name)
{
    const RECT frame = ToRECT(box.frame);
    // The gradient is inset one pixel so the rounded frame drawn last lies on the outermost
    // pixels.
    VisualManager::FillGradient(m_dc, {frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1},
                                m_vm.GetColour(Colour::kPanelFaceTop), m_vm.GetColour(Colour::kPanelFaceBottom));
    // A panel without a caption area gets no caption strip and no name.
    if (!box.caption.IsEmpty()) {
        const RECT caption = {box.caption.left + 1, box.caption.top, box.caption.right - 1, box.caption.bottom - 1};
        VisualManager::FillSolid(m_dc, caption, m_vm.GetColour(Colour::kPanelCaptionFace));
        Text(name, caption, kLineFormat | DT_CENTER | DT_VCENTER, m_vm.GetColour(Colour::kPanelCaptionText));
    }
    VisualManager::FrameRounded(m_dc, frame, m_vm.GetColour(Colour::kPanelBorder));
}

void RibbonPainter::DrawButton(const RECT& r, RibbonLayout::PanelMode mode, const RibbonButton& button,
                               RibbonCategory& category, const ButtonState& state, int textHeight)
{
    // The face comes from the visual manager for every mode. Large mode stacks the large image
    // over a top-aligned label textHeight high; any other mode puts the small image left of the
    // label.
    m_vm.DrawButtonFace(m_dc, r, state);
    const bool enabled = button.IsEnabled();
    const COLORREF ink = m_vm.GetColour(enabled ? Colour::kText : Colour::kTextDisabled);
    if (mode == RibbonLayout::PanelMode::kLarge) {
        ToolBarImages& images = category.GetLargeImages();
        const SIZE size = images.GetImageSize();
        const int imageTop = r.top + 4;
        // A button whose image is missing shows its text alone, centred.
        if (images.Draw(m_dc, button.GetLargeImageIndex(), (r.left + r.right - size.cx) / 2, imageTop, !enabled)) {
            const RECT text = {r.left + 2, imageTop + size.cy + 3, r.right - 2, imageTop + size.cy + 3 + textHeight};
            Text(button.GetText(), text, kLineFormat | DT_CENTER | DT_TOP, ink);
        } else {
            Text(button.GetText(), {r.left + 2, r.top, r.right - 2, r.bottom}, kLineFormat | DT_CENTER | DT_VCENTER, ink);
        }
        return;
    }
    ToolBarImages& images = category.GetSmallImages();
    const SIZE size = images.GetImageSize();
    const int x = r.left + 3;
    int textLeft = x;
    // The small image is vertically centred 3 pixels in from the left. The label starts 4 pixels
    // after it, or at the image's place when no image was drawn, and runs to r.right with no
    // margin.
    if (images.Draw(m_dc, button.GetSmallImageIndex(), x, (r.top + r.bottom - size.cy) / 2, !enabled))
        textLeft = x + size.cx + 4;
    Text(button.GetText(), {textLeft, r.top, r.right, r.bottom}, kLineFormat | DT_LEFT | DT_VCENTER, ink);
}

void RibbonPainter::DrawFoldedPanel(const RECT& r, const RibbonPanel& panel, const ButtonState& state, int textHeight)
{
    VisualManager::FillGradient(m_dc, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1},
                                m_vm.GetColour(Colour::kPanelFaceTop), m_vm.GetColour(Colour::kPanelFaceBottom));
    m_vm.DrawButtonFace(m_dc, r, state);
    // The rounded border is drawn only at rest; a hot or pressed face is left without it.
    if (!state.hot && !state.pressed) VisualManager::FrameRounded(m_dc, r, m_vm.GetColour(Colour::kPanelBorder));
    // The icon sits in a small box, as the panel's buttons would.
    const int boxLeft = (r.left + r.right) / 2 - 16;
    const RECT box = {boxLeft, r.top + 6, boxLeft + 32, r.top + 6 + 32};
    VisualManager::FillGradient(m_dc, {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1},
                                m_vm.GetColour(Colour::kPanelFaceTop), m_vm.GetColour(Colour::kPanelCaptionFace));
    VisualManager::FrameRounded(m_dc, box, m_vm.GetColour(Colour::kPanelBorder));
    if (panel.GetIcon()) DrawIconEx(m_dc, box.left + 8, box.top + 8, panel.GetIcon(), 16, 16, 0, nullptr, DI_NORMAL);
    const RECT text = {r.left + 2, box.bottom + 4, r.right - 2, box.bottom + 4 + textHeight};
    Text(panel.GetName(), text, kLineFormat | DT_CENTER | DT_TOP, m_vm.GetColour(Colour::kText));
    // The drop-down arrow under the name.
    const COLORREF ink = m_vm.GetColour(Colour::kText);
    const int ax = (r.left + r.right) / 2;
    const int ay = text.bottom + 4;
    // Rows of 5, 3 and 1 pixels make a downward triangle whose tip is at column ax - 1, 4 pixels
    // under the label's box.
    for (int i = 0; i < 3; ++i) VisualManager::FillSolid(m_dc, {ax - 3 + i, ay + i, ax + 2 - i, ay + i + 1}, ink);
}

void RibbonPainter::DrawKeyTip(int x, int y, const std::wstring& text)
{
    std::wstring shown = text;
    // Each character is uppercased on its own with towupper.
    for (wchar_t& c : shown) c = static_cast<wchar_t>(std::towupper(c));
    SIZE extent = {0, 0};
    // Measured in the font currently selected, which is the regular font from the constructor. If
    // the call fails, extent stays zero and the tip is an empty 8 x 4 box.
    GetTextExtentPoint32W(m_dc, shown.c_str(), static_cast<int>(shown.size()), &extent);
    const int w = extent.cx + 8;
    const int h = extent.cy + 4;
    // Centred horizontally on x. Example: text 14 x 16 at x = 100 gives w = 22 and h = 20, so r =
    // {89, y, 111, y + 20}.
    const RECT r = {x - w / 2, y, x - w / 2 + w, y + h};
    VisualManager::FillSolid(m_dc, r, m_vm.GetColour(Colour::kKeyTipFace));
    VisualManager::FrameSolid(m_dc, r, m_vm.GetColour(Colour::kKeyTipBorder));
    Text(shown, r, kLineFormat | DT_CENTER | DT_VCENTER, m_vm.GetColour(Colour::kKeyTipText));
}

}  // namespace kit
