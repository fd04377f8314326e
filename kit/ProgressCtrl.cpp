/*
 * Paints the progress bar itself: a one-pixel border, then the filled share of the inner width as
 * a gradient to a darker shade of the selection colour, and the rest in the window colour;
 * background erasing is skipped.
 */
#include "kit/ProgressCtrl.h"

#include "kit/ProgressFill.h"
#include "kit/VisualManager.h"

namespace kit {

FW_BEGIN_MESSAGE_MAP(ProgressCtrl, fw::ProgressCtrl)
    FW_ON_WM_PAINT()
    FW_ON_WM_ERASEBKGND()
FW_END_MESSAGE_MAP()

BOOL ProgressCtrl::OnEraseBkgnd(HDC)
{
    return TRUE;  // the paint covers everything
}

void ProgressCtrl::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client;
    GetClientRect(&client);
    Paint(dc, client);
    ::EndPaint(m_hWnd, &ps);
}

namespace {

COLORREF Darker(COLORREF c, int percent)
{
    // Scales each channel by (100 - percent) / 100: with 25, a channel of 200 becomes 150.
    return RGB(GetRValue(c) * (100 - percent) / 100, GetGValue(c) * (100 - percent) / 100,
               GetBValue(c) * (100 - percent) / 100);
}

}  // namespace

void ProgressCtrl::Paint(HDC dc, const RECT& client)
{
    // An empty client area draws nothing.
    if (client.right <= client.left || client.bottom <= client.top) {
        return;
    }
    VisualManager& vm = VisualManager::Instance();
    RECT inner = client;
    VisualManager::FrameSolid(dc, inner, vm.GetColour(Colour::kBarBorder));
    ::InflateRect(&inner, -1, -1);
    int low = 0;
    int high = 0;
    GetRange(low, high);
    // The fill is measured inside the border, from the control's own range and position.
    int fill = ProgressFillWidth(low, high, GetPos(), inner.right - inner.left);
    RECT done = inner;
    done.right = inner.left + fill;
    RECT rest = inner;
    // The remainder starts where the fill ends, so the two parts tile the inner rectangle.
    rest.left = done.right;
    COLORREF face = vm.GetColour(Colour::kSelectionFace);
    VisualManager::FillGradient(dc, done, face, Darker(face, 25));
    VisualManager::FillSolid(dc, rest, vm.GetColour(Colour::kWindowFace));
}

}  // namespace kit
