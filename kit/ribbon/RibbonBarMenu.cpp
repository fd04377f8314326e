// The ribbon's side of the menu strip: where the strip goes, opening its
// pop-ups, and the keys that reach it.
#include <algorithm>
#include <cwctype>

#include "kit/ribbon/RibbonBar.h"

namespace kit {

namespace {

constexpr int kStripGap = 10;  // between the last tab and the strip

}  // namespace

void RibbonBar::ArrangeMenuStrip()
{
    const RibbonLayout& l = m_layout;
    const RibbonLayout::Metrics& m = l.GetMetrics();
    int left = l.GetAppButton().IsEmpty() ? m.sideMargin : l.GetAppButton().right + m.appButtonGap;
    if (!l.GetTabs().empty()) left = l.GetTabs().back().right;
    const LayoutRect area = {left + kStripGap, l.GetTabRow().top, l.GetTabRow().right - m.sideMargin, l.GetTabRow().bottom};
    m_menuStrip.Arrange(area, m_pAppButton ? m_pAppButton->GetKeyTip() : std::wstring());
}

int RibbonBar::CalcMinWidth()
{
    if (!m_hWnd) return 0;
    if (!m_bContentMeasured) RecalcLayout();
    const RibbonLayout& l = m_layout;
    const RibbonLayout::Metrics& m = l.GetMetrics();
    int caption = l.GetAppButton().right + m.titleGap + (m_bReplaceFrameCaption ? m.sysButtonWidth : 0);
    int tabs = l.GetTabs().empty() ? l.GetAppButton().right : l.GetTabs().back().right;
    if (!m_menuStrip.IsEmpty()) tabs += kStripGap + m_menuStrip.GetFoldedWidth();
    int panels = m.sideMargin;
    for (const RibbonLayout::PanelSpec& panel : m_content.panels)
        panels += l.PanelWidth(panel, RibbonLayout::PanelMode::kFolded) + m.panelGap;
    return std::max({caption, tabs + m.sideMargin, panels + m.sideMargin});
}

int RibbonBar::MenuIndex(const Item& item) const
{
    return item.kind == RibbonLayout::HitKind::kMenuItem ? item.index : MenuStripLayout::kNone;
}

void RibbonBar::OnFrameMenuChanged()
{
    if (!m_hWnd || !m_bReplaceFrameCaption || m_menuStrip.IsTracking()) return;
    if (!m_menuStrip.SetMenu(::GetMenu(Frame()))) return;
    m_bContentMeasured = false;
    RecalcLayout();
    Invalidate(FALSE);
}

void RibbonBar::OpenMenu(int item, bool byKeyboard)
{
    if (!m_hWnd || m_menuStrip.IsEmpty() || m_menuStrip.IsTracking()) return;
    if (m_menuStrip.GetLayout().GetPlace(item).IsEmpty()) return;
    ClosePanelPopup();
    SetHot({});
    // A key tip left on screen would stand beside the open menu and after it.
    HideKeyTipLabels();
    // The key that opened it has its character waiting, which would close it.
    MSG pending;
    while (byKeyboard && ::PeekMessageW(&pending, m_hWnd, WM_CHAR, WM_CHAR, PM_REMOVE)) {
    }
    const HWND self = m_hWnd;
    const MenuStrip::Outcome outcome = m_menuStrip.Track(m_hWnd, item, byKeyboard, [this](int open) {
        InvalidateItem({RibbonLayout::HitKind::kMenuItem, -1, m_openMenu});
        m_openMenu = open;
        if (m_bKeyTips && open != MenuStripLayout::kNone) {
            InvalidateItem(m_focus);
            m_focus = {RibbonLayout::HitKind::kMenuItem, -1, open};
        }
        InvalidateItem({RibbonLayout::HitKind::kMenuItem, -1, open});
        UpdateWindow();
    });
    if (!::IsWindow(self)) return;
    if (outcome.escaped) {
        // Escape closes the pop-up and leaves the keyboard on its item; the
        // key tips stay away until Alt is pressed again.
        if (!m_bKeyTips) ShowKeyTips();
        HideKeyTipLabels();
        InvalidateItem(m_focus);
        m_focus = {RibbonLayout::HitKind::kMenuItem, -1, outcome.item};
        InvalidateItem(m_focus);
        return;
    }
    HideKeyTips(true);
    if (outcome.command) PostCommand(outcome.command);
}

bool RibbonBar::OnAltKey(wchar_t key)
{
    key = static_cast<wchar_t>(std::towupper(key));
    if (m_pAppButton && m_pAppButton->GetKeyTip().size() == 1 &&
        key == static_cast<wchar_t>(std::towupper(m_pAppButton->GetKeyTip()[0]))) {
        HideKeyTips(true);
        Execute({RibbonLayout::HitKind::kAppButton});
        return true;
    }
    const int item = m_menuStrip.ItemForKey(key);
    if (item == MenuStripLayout::kNone) return false;
    ShowKeyTips();
    OpenMenu(item, true);
    return true;
}

bool RibbonBar::FilterFrameKey(const MSG& msg)
{
    // Alt with a letter: the application button's key tip, else a menu
    // item's access key. Other keys go their usual way.
    if (msg.message != WM_SYSCHAR || !(HIWORD(msg.lParam) & KF_ALTDOWN) || !m_hWnd || !IsWindowVisible()) return false;
    if (!::IsWindowEnabled(Frame())) return false;  // a modal window is up
    return OnAltKey(static_cast<wchar_t>(msg.wParam));
}

}  // namespace kit
