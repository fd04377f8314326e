/*
 * A progress bar that keeps its range, position and step in m_state rather than in the system
 * control, answers the PBM_ messages from that state in WindowProc, and invalidates only when the
 * filled pixel width changes. WM_SIZE caches the width inside the border that the fill is measured
 * against; OnPaint draws border, gradient fill and background from the same state.
 */
#include "kit/controls/ProgressCtrl.h"

#include "kit/controls/ProgressFill.h"
#include "kit/look/VisualManager.h"

namespace kit {

FW_BEGIN_MESSAGE_MAP(ProgressCtrl, fw::ProgressCtrl)
    FW_ON_WM_PAINT()
    FW_ON_WM_ERASEBKGND()
FW_END_MESSAGE_MAP()

template <typename Change>
auto ProgressCtrl::Apply(Change change)
{
    // Measures the fill before and after the change; with no window it only runs the change. Moves
    // that leave the width unchanged cause no paint, and FALSE skips erasing.
    const int before = m_hWnd ? FillWidth() : 0;
    const auto result = change();
    if (m_hWnd && FillWidth() != before)
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return result;
}

void ProgressCtrl::SetRange(WORD low, WORD high)
{
    Apply([&] { return m_state.SetRange(low, high); });
}

void ProgressCtrl::SetRange32(int low, int high)
{
    Apply([&] { return m_state.SetRange(low, high); });
}

int ProgressCtrl::SetPos(int pos)
{
    return Apply([&] { return m_state.SetPos(pos); });
}

int ProgressCtrl::OffsetPos(int delta)
{
    return Apply([&] { return m_state.DeltaPos(delta); });
}

LRESULT ProgressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The range and position are kept here, not in the system's control:
    // under Wine the control paints at once on every move, and a scan moves
    // the bar once a row. Repaint only when the filled width changes.
    switch (message) {
    case PBM_SETPOS: return SetPos(static_cast<int>(wParam));
    case PBM_DELTAPOS: return OffsetPos(static_cast<int>(wParam));
    case PBM_STEPIT: return Apply([&] { return m_state.StepIt(); });
    // Changing the step moves nothing, so no repaint check is needed.
    case PBM_SETSTEP: return m_state.SetStep(static_cast<int>(wParam));
    case PBM_GETPOS: return m_state.Pos();
    // The limits arrive packed in the low and high words of lParam.
    case PBM_SETRANGE: return Apply([&] { return m_state.SetRange(LOWORD(lParam), HIWORD(lParam)); });
    case PBM_SETRANGE32:
        return Apply([&] { return m_state.SetRange(static_cast<int>(wParam), static_cast<int>(lParam)); });
    case PBM_GETRANGE:
        // A null PBRANGE pointer is allowed; only the return value is given then.
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) {
            range->iLow = m_state.Low();
            range->iHigh = m_state.High();
        }
        // A nonzero wParam asks for the low limit, zero for the high one.
        return wParam ? m_state.Low() : m_state.High();
    // The client width in lParam's low word less the two border pixels: 120 wide gives 118.
    case WM_SIZE:
        // Asking the window for its size on every move costs more than the move.
        m_innerWidth = LOWORD(lParam) - 2;
        return fw::ProgressCtrl::WindowProc(message, wParam, lParam);
    default:
        return fw::ProgressCtrl::WindowProc(message, wParam, lParam);
    }
}

int ProgressCtrl::FillWidth() const
{
    return ProgressFillWidth(m_state.Low(), m_state.High(), m_state.Pos(), m_innerWidth);
}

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
    // With 25 percent, a channel of 200 becomes 150.
    return RGB(GetRValue(c) * (100 - percent) / 100, GetGValue(c) * (100 - percent) / 100,
               GetBValue(c) * (100 - percent) / 100);
}

}  // namespace

void ProgressCtrl::Paint(HDC dc, const RECT& client)
{
    if (client.right <= client.left || client.bottom <= client.top) {
        return;
    }
    VisualManager& vm = VisualManager::Instance();
    RECT inner = client;
    VisualManager::FrameSolid(dc, inner, vm.GetColour(Colour::kBarBorder));
    ::InflateRect(&inner, -1, -1);
    // Paint measures against the rectangle it is given, not the cached width.
    int fill = ProgressFillWidth(m_state.Low(), m_state.High(), m_state.Pos(), inner.right - inner.left);
    RECT done = inner;
    done.right = inner.left + fill;
    RECT rest = inner;
    rest.left = done.right;
    COLORREF face = vm.GetColour(Colour::kSelectionFace);
    VisualManager::FillGradient(dc, done, face, Darker(face, 25));
    VisualManager::FillSolid(dc, rest, vm.GetColour(Colour::kWindowFace));
}

}  // namespace kit
