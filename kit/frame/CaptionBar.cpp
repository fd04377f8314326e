/*
 * Paints a full-width strip with a gradient, a border and one line of text, and tells the frame's
 * layout how high the strip should be. Create registers the window with its frame along the top.
 * SetText and SetFlatBorder store their value and repaint. WM_SETFONT also stores its value, and
 * on a bar with no fixed height it has the frame lay out again, because CalcHeight takes the
 * height from the font's metrics. Until a font is set, TextFont uses the visual manager's regular
 * font.
 */
#include "kit/frame/CaptionBar.h"

#include "kit/look/VisualManager.h"

namespace kit {

namespace {

constexpr int kTextMarginX = 8;
constexpr int kTextMarginY = 6;  // above and below the text

}  // namespace

FW_BEGIN_MESSAGE_MAP(CaptionBar, ControlBar)
    FW_ON_WM_PAINT()
    FW_ON_WM_ERASEBKGND()
    FW_ON_MESSAGE(WM_SETFONT, &CaptionBar::OnSetFont)
    FW_ON_MESSAGE(WM_GETFONT, &CaptionBar::OnGetFont)
FW_END_MESSAGE_MAP()

bool CaptionBar::Create(DWORD style, fw::Wnd* parent, UINT id, int height, bool messageBarMode)
{
    // Registered once, on the first call, and shared by every caption bar. If registration fails,
    // every Create returns false.
    static const wchar_t* const kClass =
        fw::Wnd::RegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW));
    // Stored before the window exists, so CalcHeight and IsMessageBarMode return the caller's
    // values as soon as the window is created.
    m_fixedHeight = height;
    m_bMessageBarMode = messageBarMode;
    RECT r = {0, 0, 0, 0};
    if (!kClass || !fw::Wnd::Create(kClass, L"", style, r, parent, id)) {
        return false;
    }
    // Only a bar that was created joins its frame's top bars. With no kit frame as parent,
    // RegisterWithFrame does nothing.
    RegisterWithFrame(DockSide::kTop);
    return true;
}

void CaptionBar::SetFlatBorder(bool flat)
{
    m_bFlatBorder = flat;
    if (m_hWnd) {
        Invalidate();
    }
}

void CaptionBar::SetText(const std::wstring& text, BarTextAlign align)
{
    m_text = text;
    m_align = align;
    if (m_hWnd) {
        Invalidate();
    }
}

HFONT CaptionBar::TextFont() const
{
    return m_font ? m_font : VisualManager::Instance().GetFont(Font::kRegular);
}

int CaptionBar::CalcHeight(int)
{
    if (m_fixedHeight > 0) {
        return m_fixedHeight;
    }
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, TextFont());
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    // Text height, plus the margin above and below, plus the border. For example, a 16-pixel font
    // with a flat border gives 16 + 2*6 + 1 = 29.
    return tm.tmHeight + 2 * kTextMarginY + (m_bFlatBorder ? 1 : 2);
}

LRESULT CaptionBar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    m_font = reinterpret_cast<HFONT>(wParam);
    // A height taken from the font follows it.
    if (m_fixedHeight <= 0) {
        RelayoutFrame();
    }
    // The low word of lParam is WM_SETFONT's redraw flag.
    if (LOWORD(lParam)) {
        Invalidate();
    }
    return 0;
}

LRESULT CaptionBar::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_font);
}

BOOL CaptionBar::OnEraseBkgnd(HDC)
{
    // OnPaint fills the whole client area, so erasing it first would only add a flash.
    return TRUE;
}

void CaptionBar::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client;
    GetClientRect(&client);
    VisualManager& vm = VisualManager::Instance();
    // Lighter than the ribbon above it, so that the two never read as one.
    VisualManager::FillGradient(dc, client, vm.GetColour(Colour::kWindowFace), vm.GetColour(Colour::kPanelFaceBottom));
    if (m_bFlatBorder) {
        RECT line = {client.left, client.bottom - 1, client.right, client.bottom};
        VisualManager::FillSolid(dc, line, vm.GetColour(Colour::kBarBorder));
    } else {
        RECT edge = client;
        ::DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
    }
    RECT text = client;
    ::InflateRect(&text, -kTextMarginX, 0);
    // Takes off the same 1 or 2 border pixels that CalcHeight added, so DT_VCENTER centres the
    // text above the bottom line or edge.
    text.bottom -= m_bFlatBorder ? 1 : 2;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
    format |= m_align == BarTextAlign::kCenter ? DT_CENTER : m_align == BarTextAlign::kRight ? DT_RIGHT : DT_LEFT;
    HGDIOBJ old = ::SelectObject(dc, TextFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, vm.GetColour(Colour::kPanelCaptionText));
    ::DrawTextW(dc, m_text.c_str(), static_cast<int>(m_text.size()), &text, format);
    ::SelectObject(dc, old);
    ::EndPaint(m_hWnd, &ps);
}

}  // namespace kit
