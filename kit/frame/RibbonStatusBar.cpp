/*
 * Lays out and paints a bottom status bar made of text panes. Panes in the main group run from the
 * left and extended ones from the right, each as wide as its text plus padding. LayoutElements
 * works out every pane's rectangle and runs after each add, text change, creation and resize.
 * OnPaint then draws only from those stored rectangles. The bar owns its panes through unique
 * pointers and joins the frame's bottom bars once its window exists.
 */
#include "kit/frame/RibbonStatusBar.h"

#include <algorithm>

#include "kit/look/VisualManager.h"

namespace kit {

namespace {

constexpr int kMinHeight = 24;     // room for a 17-pixel control at y 3 with a margin below
constexpr int kPanePadding = 8;    // each side of a pane's text
constexpr int kSeparatorGap = 1;

}  // namespace

RibbonStatusBarPane::RibbonStatusBarPane(UINT id, const std::wstring& text, bool isStatic)
    : m_id(id), m_text(text), m_bStatic(isStatic)
{
}

FW_BEGIN_MESSAGE_MAP(RibbonStatusBar, ControlBar)
    FW_ON_WM_CREATE()
    FW_ON_WM_SIZE()
    FW_ON_WM_PAINT()
    FW_ON_WM_ERASEBKGND()
FW_END_MESSAGE_MAP()

RibbonStatusBar::RibbonStatusBar() = default;
RibbonStatusBar::~RibbonStatusBar() = default;

bool RibbonStatusBar::Create(fw::Wnd* parent, DWORD style, UINT id)
{
    // The class is registered once, on the first Create, and every later bar shares it; if that
    // registration gives null, every Create returns false.
    static const wchar_t* const kClass =
        fw::Wnd::RegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW));
    RECT r = {0, 0, 0, 0};
    // The alignment bits are the kit's; the window gets only the system's.
    if (!kClass || !fw::Wnd::Create(kClass, L"", style & 0xFFFF0000u, r, parent, id)) {
        return false;
    }
    // The bar joins the frame's bottom bars only after its window was made; a failed Create
    // registers nothing.
    RegisterWithFrame(DockSide::kBottom);
    return true;
}

int RibbonStatusBar::OnCreate(CREATESTRUCTW* cs)
{
    if (ControlBar::OnCreate(cs) == -1) return -1;
    // LayoutElements returns at once while there is no window, so panes added before creation get
    // their rectangles here.
    LayoutElements();
    return 0;
}

void RibbonStatusBar::AddElement(RibbonStatusBarPane* pane, const std::wstring& label, bool visible)
{
    // A null pane is ignored; a non-null one is owned from here on, so the same pane must not be
    // added twice.
    if (!pane) return;
    pane->m_label = label;
    pane->m_bVisible = visible;
    m_main.emplace_back(pane);
    LayoutElements();
}

void RibbonStatusBar::AddExtendedElement(RibbonStatusBarPane* pane, const std::wstring& label, bool visible)
{
    if (!pane) return;
    pane->m_label = label;
    pane->m_bVisible = visible;
    m_extended.emplace_back(pane);
    LayoutElements();
}

RibbonStatusBarPane* RibbonStatusBar::GetElement(int index) const
{
    // Any index out of range, including a negative one, gives null rather than touching the
    // vector.
    return index >= 0 && index < GetCount() ? m_main[index].get() : nullptr;
}

RibbonStatusBarPane* RibbonStatusBar::GetExElement(int index) const
{
    return index >= 0 && index < GetExCount() ? m_extended[index].get() : nullptr;
}

RibbonStatusBarPane* RibbonStatusBar::FindByID(UINT id) const
{
    // Main panes are searched before extended ones, so if an id appears twice, the first main pane
    // wins.
    for (const auto* group : {&m_main, &m_extended}) {
        for (const auto& pane : *group) {
            if (pane->GetID() == id) return pane.get();
        }
    }
    return nullptr;
}

void RibbonStatusBar::SetPaneText(UINT id, const std::wstring& text)
{
    // An unknown id changes nothing and does not lay out again.
    if (RibbonStatusBarPane* pane = FindByID(id)) {
        pane->SetText(text);
        LayoutElements();
    }
}

int RibbonStatusBar::CalcHeight(int)
{
    // The height follows the regular font: text 13 pixels high gives max(24, 23) = 24, and text 20
    // pixels high gives 30. The width argument is not used.
    return std::max(kMinHeight, VisualManager::Instance().GetTextHeight(Font::kRegular) + 10);
}

int RibbonStatusBar::TextWidth(HDC dc, const std::wstring& text) const
{
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// Main panes run from the left, extended ones from the right; each is as
// wide as its text.
void RibbonStatusBar::LayoutElements()
{
    if (!m_hWnd) return;
    RECT client;
    GetClientRect(&client);
    HDC dc = ::GetDC(m_hWnd);
    // Widths are measured with the same font OnPaint draws with, so each text fits its pane.
    HGDIOBJ old = ::SelectObject(dc, VisualManager::Instance().GetFont(Font::kRegular));
    int x = client.left;
    for (auto& pane : m_main) {
        if (!pane->m_bVisible) {
            // A hidden pane gets an empty rectangle at the current edge and takes no gap, so the
            // panes after it close up.
            pane->m_rect = RECT{x, client.top, x, client.bottom};
            continue;
        }
        // Example: text 60 pixels wide gives a 76-pixel pane, and the next pane starts 77 pixels
        // on, after the 1-pixel gap.
        int w = TextWidth(dc, pane->m_text) + 2 * kPanePadding;
        pane->m_rect = RECT{x, client.top, x + w, client.bottom};
        x += w + kSeparatorGap;
    }
    int right = client.right;
    for (auto& pane : m_extended) {
        if (!pane->m_bVisible) {
            pane->m_rect = RECT{right, client.top, right, client.bottom};
            continue;
        }
        int w = TextWidth(dc, pane->m_text) + 2 * kPanePadding;
        pane->m_rect = RECT{right - w, client.top, right, client.bottom};
        right -= w + kSeparatorGap;
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    // The whole bar repaints, since one pane's width change moves every pane after it.
    Invalidate();
}

void RibbonStatusBar::OnSize(UINT type, int cx, int cy)
{
    ControlBar::OnSize(type, cx, cy);
    LayoutElements();
}

// Nothing is erased here, because OnPaint fills the whole client area itself.
BOOL RibbonStatusBar::OnEraseBkgnd(HDC)
{
    return TRUE;
}

void RibbonStatusBar::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client;
    GetClientRect(&client);
    VisualManager& vm = VisualManager::Instance();
    VisualManager::FillSolid(dc, client, vm.GetColour(Colour::kFrameFace));
    HGDIOBJ old = ::SelectObject(dc, vm.GetFont(Font::kRegular));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, vm.GetColour(Colour::kFrameText));
    // Both groups are drawn with one font and colour and hidden panes are skipped; text too long
    // for its padded pane ends in an ellipsis.
    for (const auto* group : {&m_main, &m_extended}) {
        for (const auto& pane : *group) {
            if (!pane->m_bVisible) continue;
            RECT text = pane->m_rect;
            ::InflateRect(&text, -kPanePadding, 0);
            ::DrawTextW(dc, pane->m_text.c_str(), static_cast<int>(pane->m_text.size()), &text,
                        DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
    ::SelectObject(dc, old);
    ::EndPaint(m_hWnd, &ps);
}

}  // namespace kit
