/*
 * Paints the docking guides in the manager's palette. A marker is a frame-coloured square holding
 * an inset gradient face with a rounded border, topped by a small window icon that shows a strip
 * on the docking side and an arrow pointing at it. A disabled marker passes every colour through
 * Grey, so one drawing serves both states. The cross plate and the drop preview are plain fills
 * and frames. The marker's own brush and pen are deselected and deleted before it returns.
 */
#include "kit/look/VisualManager.h"

namespace kit {

namespace {

// A disabled marker: grey, and half-way to white, so it reads as unavailable.
COLORREF Grey(COLORREF c)
{
    // Luma weights per hundred: pure red RGB(255,0,0) gives 255*30/100 = 76.
    int v = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
    // Halved toward white: 76 becomes (76+255)/2 = 165, and even black comes out no darker than
    // 127.
    v = (v + 255) / 2;
    return RGB(v, v, v);
}

}  // namespace

void VisualManager::DrawDockMarker(HDC dc, const RECT& r, int side, bool enabled, bool hot)
{
    // Every colour below passes through tone, so a disallowed side keeps the same shapes, only
    // greyed.
    auto tone = [enabled](COLORREF c) { return enabled ? c : Grey(c); };
    COLORREF top = GetColour(hot ? Colour::kHotFaceTop : Colour::kPanelFaceTop);
    COLORREF bottom = GetColour(hot ? Colour::kHotFaceBottom : Colour::kPanelFaceBottom);
    COLORREF border = GetColour(hot ? Colour::kHotBorder : Colour::kBarBorder);
    // The whole cell is cleared to the frame colour first; the face is inset by one pixel, so that
    // colour shows as a margin outside the rounded border.
    FillSolid(dc, r, GetColour(Colour::kFrameFace));
    RECT face = r;
    InflateRect(&face, -1, -1);
    FillGradient(dc, face, tone(top), tone(bottom));
    FrameRounded(dc, face, tone(border));

    // A small window with a strip on the marker's side, and an arrow towards it.
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // The icon takes the middle half of the marker: a 32-pixel marker gives an icon from 8 to 24
    // on each axis.
    RECT icon = {r.left + w / 4, r.top + h / 4, r.right - w / 4, r.bottom - h / 4};
    FillSolid(dc, icon, GetColour(Colour::kWindowFace));
    FrameSolid(dc, icon, tone(GetColour(Colour::kPaneCaptionFace)));
    RECT strip = icon;
    // A third of the icon's width, used as the height too when docking top or bottom: a 16-pixel
    // icon gives a 5-pixel strip.
    const int depth = (icon.right - icon.left) / 3;
    switch (side) {
    case 0: strip.right = strip.left + depth; break;
    case 1: strip.bottom = strip.top + depth; break;
    case 2: strip.left = strip.right - depth; break;
    // Any side other than 0, 1 or 2 is drawn as the bottom.
    default: strip.top = strip.bottom - depth; break;
    }
    // Enabled, the strip takes the selection colour; disabled, it takes the caption colour that
    // tone then greys, the same as the icon's frame.
    FillSolid(dc, strip, tone(GetColour(enabled ? Colour::kSelectionFace : Colour::kPaneCaptionFace)));

    // The arrow sits in the rest of the icon and points at the strip.
    const int cx = (icon.left + icon.right) / 2 + (side == 0 ? depth / 2 : side == 2 ? -depth / 2 : 0);
    const int cy = (icon.top + icon.bottom) / 2 + (side == 1 ? depth / 2 : side == 3 ? -depth / 2 : 0);
    // Half the triangle's size, so each arrow spans 6 pixels with its tip a pixels from the
    // centre, toward the strip.
    const int a = 3;
    POINT arrow[3];
    switch (side) {
    case 0: arrow[0] = {cx - a, cy}; arrow[1] = {cx + a, cy - a}; arrow[2] = {cx + a, cy + a}; break;
    case 1: arrow[0] = {cx, cy - a}; arrow[1] = {cx - a, cy + a}; arrow[2] = {cx + a, cy + a}; break;
    case 2: arrow[0] = {cx + a, cy}; arrow[1] = {cx - a, cy - a}; arrow[2] = {cx - a, cy + a}; break;
    default: arrow[0] = {cx, cy + a}; arrow[1] = {cx - a, cy - a}; arrow[2] = {cx + a, cy - a}; break;
    }
    COLORREF ink = tone(GetColour(Colour::kPanelCaptionText));
    // Brush and pen share the ink, so the small triangle's outline and fill are one colour.
    HBRUSH brush = ::CreateSolidBrush(ink);
    HPEN pen = ::CreatePen(PS_SOLID, 1, ink);
    HGDIOBJ oldBrush = ::SelectObject(dc, brush);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    ::Polygon(dc, arrow, 3);
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
    ::DeleteObject(pen);
    ::DeleteObject(brush);
}

void VisualManager::DrawDockCrossPlate(HDC dc, const RECT& r)
{
    // The plate keeps a 3-pixel frame-coloured rim around a gradient in the bar colours.
    FillSolid(dc, r, GetColour(Colour::kFrameFace));
    RECT inner = r;
    InflateRect(&inner, -3, -3);
    FillGradient(dc, inner, GetColour(Colour::kBarFaceTop), GetColour(Colour::kBarFaceBottom));
}

void VisualManager::DrawDockPreview(HDC dc, const RECT& r)
{
    // Translucent where the system composes layered windows; the border
    // keeps the place clear where it does not.
    FillSolid(dc, r, RGB(153, 204, 255));
    // Two nested one-pixel frames give a 2-pixel border in the focus colour.
    FrameSolid(dc, r, GetColour(Colour::kFocusBorder));
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    FrameSolid(dc, inner, GetColour(Colour::kFocusBorder));
}

}  // namespace kit
