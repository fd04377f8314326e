/*
 * Implements a ribbon bar docked at the top of its frame. It can replace the frame's caption with
 * its own caption row, window buttons and the frame's menu shown as a strip, above the category
 * tabs and the active category's panels of buttons. Content changes clear m_bContentMeasured;
 * RecalcLayout then rebuilds the metrics from font sizes, measures the texts, has RibbonLayout and
 * the menu strip place everything, and passes the places on to the buttons and tool tips. Painting
 * goes through a back buffer and RibbonPainter. The mouse moves one hot and one pressed Item, and
 * in key-tip mode the keyboard moves m_focus over KeyboardItems. Commands reach the frame as
 * posted messages, and folded panels open a RibbonPanelPopup that reports its closing through
 * OnPopupClosed.
 */
#include "kit/ribbon/RibbonBar.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>

#include "fw/FrameWnd.h"
#include "fw/StdIds.h"
#include "kit/ribbon/RibbonFrameHook.h"
#include "kit/ribbon/RibbonPainter.h"
#include "kit/ribbon/RibbonPanelPopup.h"
#include "kit/look/ToolTipManager.h"
#include "kit/look/VisualManager.h"

namespace kit {

namespace {

using Kind = RibbonLayout::HitKind;

// Captions and panel frames are places, not controls: they never turn hot, get pressed or take the
// keyboard.
bool IsInteractive(Kind kind)
{
    return kind != Kind::kNone && kind != Kind::kCaption && kind != Kind::kPanel;
}

int TextWidth(HDC dc, const std::wstring& text)
{
    SIZE extent = {0, 0};
    if (!text.empty()) GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

}  // namespace

FW_BEGIN_MESSAGE_MAP(RibbonBar, ControlBar)
    FW_ON_WM_CREATE()
    FW_ON_WM_DESTROY()
    FW_ON_WM_SIZE()
    FW_ON_WM_PAINT()
    FW_ON_WM_ERASEBKGND()
    FW_ON_WM_MOUSEMOVE()
    FW_ON_WM_MOUSELEAVE()
    FW_ON_WM_LBUTTONDOWN()
    FW_ON_WM_LBUTTONUP()
    FW_ON_WM_LBUTTONDBLCLK()
    FW_ON_WM_CAPTURECHANGED()
    FW_ON_WM_KEYDOWN()
    FW_ON_WM_CHAR()
    FW_ON_WM_KILLFOCUS()
    FW_ON_WM_GETDLGCODE()
    FW_ON_MESSAGE(WM_NCHITTEST, &RibbonBar::OnNcHitTest)
    FW_ON_MESSAGE(fw::WM_IDLEUPDATECMDUI, &RibbonBar::OnIdleUpdateCmdUI)
    FW_ON_MESSAGE(WM_SYSKEYDOWN, &RibbonBar::OnSysKeyDown)
    FW_ON_MESSAGE(WM_SYSKEYUP, &RibbonBar::OnSysKeyUp)
FW_END_MESSAGE_MAP()

RibbonBar::RibbonBar(bool replaceFrameCaption) : m_bReplaceFrameCaption(replaceFrameCaption) {}

RibbonBar::~RibbonBar()
{
    // The drop-down is closed before the bar goes, since it reports its closing back to this
    // object.
    ClosePanelPopup();
}

bool RibbonBar::Create(fw::Wnd* parent, DWORD style, UINT id)
{
    if (!parent || !parent->GetSafeHwnd()) return false;
    // Registered once, on the first Create. CS_DBLCLKS turns a quick second click into
    // WM_LBUTTONDBLCLK, which OnLButtonDblClk handles as another press.
    static const wchar_t* windowClass = RegisterWndClass(CS_DBLCLKS, LoadCursorW(nullptr, IDC_ARROW));
    RECT client;
    parent->GetClientRect(&client);
    // The metrics are set before creation, so the window is created at its full height.
    m_layout = RibbonLayout(ScaledMetrics());
    const RECT r = {0, 0, client.right, m_layout.GetHeight()};
    // The low word carries the bar's alignment bits, not window styles.
    const DWORD windowStyle = (style & 0xFFFF0000u) | WS_CLIPSIBLINGS;
    return CreateEx(0, windowClass, L"", windowStyle, r, parent, id);
}

int RibbonBar::OnCreate(CREATESTRUCTW* cs)
{
    if (ControlBar::OnCreate(cs) == -1) return -1;
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    m_hToolTip = ToolTipManager::CreateToolTip(m_hWnd, kToolTipRibbon);
    // Replacing the caption hooks the frame, and a FrameWnd gets this bar as its key filter;
    // OnDestroy undoes both.
    if (m_bReplaceFrameCaption && HookRibbonFrame(Frame(), this)) {
        m_hHookedFrame = Frame();
        if (auto* frame = dynamic_cast<fw::FrameWnd*>(fw::Wnd::FromHandle(Frame()))) frame->SetKeyFilter(this);
    }
    // Starts in step with the frame's activation; OnFrameActivate keeps it up to date.
    m_bFrameActive = ::GetActiveWindow() == Frame();
    RegisterWithFrame(DockSide::kTop);
    return 0;
}

void RibbonBar::OnDestroy()
{
    ClosePanelPopup();
    // The hook points at this object: it must not outlive the window.
    if (m_hHookedFrame) {
        // The key filter is cleared only if it is still this bar, so a filter set since then
        // stays.
        UnhookRibbonFrame(m_hHookedFrame, this);
        auto* frame = dynamic_cast<fw::FrameWnd*>(fw::Wnd::FromHandle(m_hHookedFrame));
        if (frame && frame->GetKeyFilter() == this) frame->SetKeyFilter(nullptr);
    }
    m_hHookedFrame = nullptr;
    if (m_hToolTip) ::DestroyWindow(m_hToolTip);
    m_hToolTip = nullptr;
    // The tool-tip control is gone, so no tools are left for UpdateToolTips to delete.
    m_toolCount = 0;
    ControlBar::OnDestroy();
}

HWND RibbonBar::Frame() const
{
    // The frame is the bar's parent; there is none before the window exists.
    return m_hWnd ? ::GetParent(m_hWnd) : nullptr;
}

// Content

void RibbonBar::SetApplicationButton(RibbonMainButton* button, SIZE size)
{
    m_pAppButton = button;
    m_appButtonSize = size;
    // Every content change only marks the measurements as stale; the next RecalcLayout measures
    // again.
    m_bContentMeasured = false;
}

RibbonCategory* RibbonBar::AddCategory(const wchar_t* name, UINT smallImagesId, UINT largeImagesId, SIZE smallSize,
                                       SIZE largeSize, int position, HINSTANCE module)
{
    auto category = std::make_unique<RibbonCategory>(name, smallImagesId, largeImagesId, smallSize, largeSize, module);
    RibbonCategory* added = category.get();
    if (position < 0 || position >= GetCategoryCount()) {
        m_categories.push_back(std::move(category));
    } else {
        m_categories.insert(m_categories.begin() + position, std::move(category));
        // Inserting at or before the active tab moves the index along, so the same category stays
        // active: active 1, insert at 0, active becomes 2.
        if (m_activeCategory >= position) ++m_activeCategory;
    }
    // The first category becomes the active one.
    if (m_activeCategory < 0) m_activeCategory = 0;
    m_bContentMeasured = false;
    return added;
}

RibbonCategory* RibbonBar::GetCategory(int index) const
{
    return index >= 0 && index < GetCategoryCount() ? m_categories[static_cast<std::size_t>(index)].get() : nullptr;
}

bool RibbonBar::SetActiveCategory(RibbonCategory* category)
{
    // Choosing the active category again changes nothing and returns true; a category that is not
    // in the bar returns false.
    for (int i = 0; i < GetCategoryCount(); ++i) {
        if (m_categories[static_cast<std::size_t>(i)].get() != category) continue;
        if (i != m_activeCategory) {
            // The drop-down shows a panel of the old category, so it is closed first.
            ClosePanelPopup();
            m_activeCategory = i;
            m_bContentMeasured = false;
            RecalcLayout();
            if (m_hWnd) Invalidate(FALSE);
        }
        return true;
    }
    return false;
}

// Layout

RibbonLayout::Metrics RibbonBar::ScaledMetrics() const
{
    // The default sizes suit an 8-point font; larger fonts grow the rows.
    VisualManager& vm = VisualManager::Instance();
    // Each row keeps its default size or grows with the text: with a 16-pixel text height the tab
    // row is at least 27 and a small row at least 24.
    const int text = vm.GetTextHeight(Font::kRegular);
    RibbonLayout::Metrics m;
    if (m_bReplaceFrameCaption) {
        m.captionHeight = std::max(m.captionHeight, vm.GetTextHeight(Font::kCaption) + 10);
        // The window buttons are 4 pixels shorter than the caption row.
        m.sysButtonHeight = m.captionHeight - 4;
    } else {
        // Without its own caption, the bar has no caption row.
        m.captionHeight = 0;
    }
    m.tabHeight = std::max(m.tabHeight, text + 11);
    m.smallRowHeight = std::max(m.smallRowHeight, text + 8);
    m.panelCaptionHeight = std::max(m.panelCaptionHeight, text + 4);
    // A large button: the large image and a line of text, with fixed margins.
    const int large = 4 + m.largeImage + 3 + text + 4;
    // A folded panel's button: a 32-pixel image and a line of text, with fixed margins.
    const int folded = 6 + 32 + 4 + text + 4 + 3 + 4;
    // The content area must hold the tallest of the small rows, a large button and a folded panel;
    // the panel caption is taken off the folded panel because it is added next.
    const int content = std::max({m.smallRows * m.smallRowHeight + 4, large, folded - m.panelCaptionHeight});
    // The category's height adds the panel caption, 2 pixels and a margin on each side to the
    // content.
    m.categoryHeight = std::max(m.categoryHeight, content + m.panelCaptionHeight + 2 + 2 * m.panelMargin);
    return m;
}

void RibbonBar::MeasureContent()
{
    m_content = RibbonLayout::Content{};
    m_content.hasAppButton = m_pAppButton != nullptr;
    m_content.appButtonWidth = m_appButtonSize.cx;
    m_content.appButtonHeight = m_appButtonSize.cy;
    m_content.hasSystemButtons = m_bReplaceFrameCaption;
    VisualManager& vm = VisualManager::Instance();
    // Texts are measured on the bar's DC in the regular font; the caption font is selected only
    // for the title.
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = SelectObject(dc, vm.GetFont(Font::kRegular));
    // Tabs are measured for every category, panels only for the active one, which is why
    // SetActiveCategory clears the flag.
    for (const auto& category : m_categories) m_content.tabTextWidths.push_back(TextWidth(dc, category->GetName()));
    if (RibbonCategory* category = GetActiveCategory()) {
        for (int p = 0; p < category->GetPanelCount(); ++p) {
            RibbonPanel* panel = category->GetPanel(p);
            RibbonLayout::PanelSpec spec;
            spec.captionWidth = TextWidth(dc, panel->GetName());
            for (int b = 0; b < panel->GetCount(); ++b) spec.buttonTextWidths.push_back(TextWidth(dc, panel->GetElement(b)->GetText()));
            m_content.panels.push_back(std::move(spec));
        }
    }
    if (m_bReplaceFrameCaption) {
        const int length = ::GetWindowTextLengthW(Frame());
        // Sized for the length plus the terminating null, then cut to what GetWindowTextW actually
        // copied.
        m_title.assign(static_cast<std::size_t>(std::max(0, length)) + 1, L'\0');
        m_title.resize(static_cast<std::size_t>(std::max(0, ::GetWindowTextW(Frame(), &m_title[0], length + 1))));
        SelectObject(dc, vm.GetFont(Font::kCaption));
        m_content.titleWidth = TextWidth(dc, m_title);
        SelectObject(dc, vm.GetFont(Font::kRegular));
        // The strip is measured in the regular font, the one it is drawn in.
        m_menuStrip.SetMenu(::GetMenu(Frame()));
        m_menuStrip.Measure(dc);
    }
    SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    m_bContentMeasured = true;
}

void RibbonBar::RecalcLayout()
{
    if (!m_hWnd) return;
    // Metrics and measurements are rebuilt only after a content change; a plain resize only
    // arranges again.
    if (!m_bContentMeasured) {
        m_layout = RibbonLayout(ScaledMetrics());
        MeasureContent();
    }
    RECT client;
    GetClientRect(&client);
    // Only the width is passed; the height follows from the metrics alone.
    m_layout.Arrange(m_content, client.right);
    ArrangeMenuStrip();
    if (RibbonCategory* category = GetActiveCategory()) {
        for (int p = 0; p < category->GetPanelCount(); ++p) {
            RibbonPanel* panel = category->GetPanel(p);
            const auto& box = m_layout.GetPanels()[static_cast<std::size_t>(p)];
            // One box per panel and one place per button, as MeasureContent built the specs from
            // this same category.
            for (int b = 0; b < panel->GetCount(); ++b) panel->GetElement(b)->SetRect(ToRECT(box.buttons[static_cast<std::size_t>(b)]));
        }
    }
    // A drop-down outlives its panel's folding only until the next layout.
    if (m_pPopup && (m_popupPanel >= static_cast<int>(m_layout.GetPanels().size()) ||
                     m_layout.GetPanels()[static_cast<std::size_t>(m_popupPanel)].mode != RibbonLayout::PanelMode::kFolded))
        ClosePanelPopup();
    // A focus left on a kind that takes no keyboard is cleared to none.
    if (m_bKeyTips && !IsInteractive(m_focus.kind)) m_focus = {};
    // Tool rectangles are copied from item places, so they must follow every layout.
    UpdateToolTips();
}

int RibbonBar::CalcHeight(int)
{
    // The rows' heights depend on the fonts only, never on the width.
    return RibbonLayout(ScaledMetrics()).GetHeight();
}

RECT RibbonBar::GetItemRect(const Item& item) const
{
    const RibbonLayout& l = m_layout;
    const auto& panels = l.GetPanels();
    const bool validPanel = item.panel >= 0 && item.panel < static_cast<int>(panels.size());
    switch (item.kind) {
    case Kind::kAppButton:
        return ToRECT(l.GetAppButton());
    case Kind::kMinimize:
        return ToRECT(l.GetMinimize());
    case Kind::kMaximize:
        return ToRECT(l.GetMaximize());
    case Kind::kClose:
        return ToRECT(l.GetClose());
    case Kind::kCaption:
        return ToRECT(l.GetCaption());
    case Kind::kMenuItem:
        // The index here is a menu strip index, kFolded included.
        return ToRECT(m_menuStrip.GetLayout().GetPlace(item.index));
    case Kind::kTab:
        if (item.index >= 0 && item.index < static_cast<int>(l.GetTabs().size()))
            return ToRECT(l.GetTabs()[static_cast<std::size_t>(item.index)]);
        break;
    case Kind::kFoldedPanel:
        if (validPanel) return ToRECT(panels[static_cast<std::size_t>(item.panel)].folded);
        break;
    case Kind::kPanel:
        if (validPanel) return ToRECT(panels[static_cast<std::size_t>(item.panel)].frame);
        break;
    case Kind::kButton:
        if (validPanel && item.index >= 0 &&
            item.index < static_cast<int>(panels[static_cast<std::size_t>(item.panel)].buttons.size()))
            return ToRECT(panels[static_cast<std::size_t>(item.panel)].buttons[static_cast<std::size_t>(item.index)]);
        break;
    default:
        break;
    }
    // Unknown kinds and indices out of range give an empty rectangle, which is neither drawn nor
    // invalidated.
    return RECT{0, 0, 0, 0};
}

RibbonBar::Item RibbonBar::HitTest(POINT client) const
{
    const int menu = m_menuStrip.GetLayout().HitTest(client.x, client.y);
    // The strip is tested first, so it wins over whatever the ribbon layout has at the same point.
    if (menu != MenuStripLayout::kNone) return {Kind::kMenuItem, -1, menu};
    Item hit = m_layout.HitTest(client.x, client.y);
    // Without its own caption the bar has no window buttons to offer.
    if (!m_pAppButton && hit.kind == Kind::kAppButton) return {};
    return hit;
}

RibbonButton* RibbonBar::ButtonAt(const Item& item) const
{
    if (item.kind != Kind::kButton) return nullptr;
    RibbonCategory* category = GetActiveCategory();
    RibbonPanel* panel = category ? category->GetPanel(item.panel) : nullptr;
    return panel ? panel->GetElement(item.index) : nullptr;
}

bool RibbonBar::IsEnabledItem(const Item& item) const
{
    if (!IsInteractive(item.kind)) return false;
    if (item.kind == Kind::kButton) {
        RibbonButton* button = ButtonAt(item);
        // A button goes by the enabled flag from command updates; every other interactive kind is
        // always enabled.
        return button && button->IsEnabled();
    }
    return true;
}

// Command state

void RibbonBar::UpdateCmdUI(fw::CmdTarget* target, bool disableIfNoHandler)
{
    if (!target) return;
    for (std::size_t c = 0; c < m_categories.size(); ++c) {
        RibbonCategory* category = m_categories[c].get();
        for (int p = 0; p < category->GetPanelCount(); ++p) {
            RibbonPanel* panel = category->GetPanel(p);
            for (int b = 0; b < panel->GetCount(); ++b) {
                RibbonButton* button = panel->GetElement(b);
                // Each button's ID runs through the target's command-update handlers; with
                // disableIfNoHandler set, an ID that nothing handles is disabled.
                fw::CmdUI state(button->GetID());
                state.DoUpdate(target, disableIfNoHandler);
                // Nothing more happens unless SetEnabled reports a change.
                if (!button->SetEnabled(state.m_bEnabled)) continue;
                // Only what changed is repainted.
                if (static_cast<int>(c) != m_activeCategory) continue;
                const Item item = {Kind::kButton, p, b};
                // A button disabled under the pointer stops being hot.
                if (!button->IsEnabled() && m_hot == item) m_hot = {};
                InvalidateItem(item);
                // An open drop-down of the same panel shows this button too, so it repaints it
                // there as well.
                if (m_pPopup && m_popupPanel == p) m_pPopup->InvalidateButton(b);
            }
        }
    }
}

LRESULT RibbonBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // Handlers are looked up in the parent frame, or else in the bar's parent window.
    fw::CmdTarget* target = GetParentFrame();
    if (!target) target = fw::Wnd::FromHandle(Frame());
    // A non-zero wParam asks for commands without a handler to be disabled.
    UpdateCmdUI(target, wParam != 0);
    return 0;
}

// Painting

void RibbonBar::InvalidateItem(const Item& item)
{
    if (!m_hWnd || !IsInteractive(item.kind)) return;
    RECT r = GetItemRect(item);
    // The key tip of the application button reaches below it.
    if (item.kind == Kind::kAppButton) r.bottom += VisualManager::Instance().GetTextHeight(Font::kRegular);
    if (r.right > r.left && r.bottom > r.top) InvalidateRect(&r, FALSE);
}

ButtonState RibbonBar::StateOf(const Item& item) const
{
    ButtonState state;
    const bool enabled = IsEnabledItem(item);
    // Hot only while no other item is pressed: while a press is held, only the pressed item lights
    // up.
    state.hot = enabled && item == m_hot && (m_pressed.kind == Kind::kNone || m_pressed == item);
    // Pressed shows only while the pointer is over the pressed item, so dragging off lifts its
    // look.
    state.pressed = enabled && item == m_pressed && item == m_hot;
    // A folded panel stays pressed while its drop-down is open.
    if (item.kind == Kind::kFoldedPanel && m_pPopup && m_popupPanel == item.panel) state.pressed = true;
    // The keyboard focus shows only in key-tip mode.
    state.focused = m_bKeyTips && item == m_focus;
    return state;
}

void RibbonBar::Draw(HDC dc, const RECT& client)
{
    RibbonPainter painter(dc);
    VisualManager& vm = VisualManager::Instance();
    const int textHeight = vm.GetTextHeight(Font::kRegular);
    const RibbonLayout& l = m_layout;
    if (m_bReplaceFrameCaption) {
        painter.DrawCaptionRow(ToRECT(l.GetCaption()));
        painter.DrawTitle(ToRECT(l.GetTitle()), m_title, m_bFrameActive);
    }
    painter.DrawTabRow(ToRECT(l.GetTabRow()));
    RECT activeTab = {0, 0, 0, 0};
    // Only tabs that have a place are drawn.
    for (int i = 0; i < GetCategoryCount() && i < static_cast<int>(l.GetTabs().size()); ++i) {
        const Item tab = {Kind::kTab, -1, i};
        if (i == m_activeCategory) activeTab = GetItemRect(tab);
        painter.DrawTab(GetItemRect(tab), m_categories[static_cast<std::size_t>(i)]->GetName(), i == m_activeCategory,
                        StateOf(tab));
    }
    // The active tab's rectangle is passed along, empty when there is no active category.
    painter.DrawCategoryBack(ToRECT(l.GetCategory()), activeTab);
    // MenuIndex turns an Item into a strip index; the focus is passed only in key-tip mode.
    m_menuStrip.Draw(dc, MenuIndex(m_hot), m_openMenu, m_bKeyTips ? MenuIndex(m_focus) : MenuStripLayout::kNone);
    if (RibbonCategory* category = GetActiveCategory()) {
        for (int p = 0; p < category->GetPanelCount() && p < static_cast<int>(l.GetPanels().size()); ++p) {
            RibbonPanel* panel = category->GetPanel(p);
            const RibbonLayout::PanelBox& box = l.GetPanels()[static_cast<std::size_t>(p)];
            if (box.mode == RibbonLayout::PanelMode::kFolded) {
                painter.DrawFoldedPanel(ToRECT(box.folded), *panel, StateOf({Kind::kFoldedPanel, p}), textHeight);
                continue;
            }
            painter.DrawPanelBack(box, panel->GetName());
            for (int b = 0; b < panel->GetCount(); ++b) {
                const Item item = {Kind::kButton, p, b};
                painter.DrawButton(GetItemRect(item), box.mode, *panel->GetElement(b), *category, StateOf(item),
                                   textHeight);
            }
        }
    }
    if (m_pAppButton) {
        const RECT app = GetItemRect({Kind::kAppButton});
        painter.DrawAppButton(app, *m_pAppButton, StateOf({Kind::kAppButton}));
        // The key tip is centred on the button's bottom edge, raised by half a label's height.
        if (AreKeyTipsShown() && !m_pAppButton->GetKeyTip().empty())
            painter.DrawKeyTip((app.left + app.right) / 2, app.bottom - (textHeight + 4) / 2, m_pAppButton->GetKeyTip());
    }
    // Last, as they are hit first where a narrow ribbon makes things meet.
    if (m_bReplaceFrameCaption) {
        const bool zoomed = ::IsZoomed(Frame()) != FALSE;
        for (Kind kind : {Kind::kMinimize, Kind::kMaximize, Kind::kClose}) {
            const RECT r = GetItemRect({kind});
            // A window button without room has an empty place and is skipped.
            if (r.right > r.left) painter.DrawSystemButton(r, kind, zoomed, m_bFrameActive, StateOf({kind}));
        }
    }
    (void)client;
}

void RibbonBar::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT client;
    GetClientRect(&client);
    // When no back buffer can be made, drawing goes straight to the window's DC.
    if (HDC buffer = m_buffer.Begin(dc, client.right, client.bottom)) {
        // Only the invalid part is drawn and copied.
        IntersectClipRect(buffer, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
        Draw(buffer, client);
        // The clip is removed before End copies the buffer to the window.
        SelectClipRgn(buffer, nullptr);
        m_buffer.End(dc, ps.rcPaint);
    } else {
        Draw(dc, client);
    }
    ::EndPaint(m_hWnd, &ps);
}

BOOL RibbonBar::OnEraseBkgnd(HDC)
{
    return TRUE;  // everything is painted, from the back buffer
}

void RibbonBar::OnSize(UINT type, int cx, int cy)
{
    ControlBar::OnSize(type, cx, cy);
    RecalcLayout();
    Invalidate(FALSE);
}

// Frame events

void RibbonBar::OnFrameTitleChanged()
{
    if (!m_hWnd) return;
    // A new title can change the caption's layout, so everything is measured again.
    m_bContentMeasured = false;
    RecalcLayout();
    const RECT caption = ToRECT(m_layout.GetCaption());
    InvalidateRect(&caption, FALSE);
}

void RibbonBar::OnFrameStateChanged()
{
    if (!m_hWnd) return;
    UpdateToolTips();  // Maximize or Restore Down
    const RECT caption = ToRECT(m_layout.GetCaption());
    InvalidateRect(&caption, FALSE);
}

void RibbonBar::OnFrameActivate(bool active)
{
    // Repaints only when the activation really changes.
    if (!m_hWnd || active == m_bFrameActive) return;
    m_bFrameActive = active;
    const RECT caption = ToRECT(m_layout.GetCaption());
    InvalidateRect(&caption, FALSE);
}

// Mouse

LRESULT RibbonBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Mouse messages go to the tool-tip control before dispatch, with the message's time and
    // screen point, so it can show and hide tips.
    if (m_hToolTip && ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSELEAVE)) {
        MSG msg = {m_hWnd, message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {0, 0}};
        const DWORD pos = ::GetMessagePos();
        msg.pt = {static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
        ::SendMessageW(m_hToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    }
    // Menu messages from an open pop-up are handled here and never reach the bar's own handlers.
    if (m_menuStrip.OnHostMessage(Frame(), message, wParam, lParam)) return 0;
    return ControlBar::WindowProc(message, wParam, lParam);
}

LRESULT RibbonBar::OnNcHitTest(WPARAM, LPARAM lParam)
{
    // The coordinates are signed 16-bit values, so points on a monitor left of or above the
    // primary one stay negative.
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ScreenToClient(&pt);
    // The free caption belongs to the frame, which answers it as its caption.
    if (m_bReplaceFrameCaption && HitTest(pt).kind == Kind::kCaption) return HTTRANSPARENT;
    return HTCLIENT;
}

void RibbonBar::SetHot(const Item& item)
{
    // Only the old item and the new one are repainted.
    if (item == m_hot) return;
    InvalidateItem(m_hot);
    m_hot = item;
    InvalidateItem(m_hot);
}

void RibbonBar::OnMouseMove(UINT, POINT pt)
{
    if (!m_bTrackingLeave) {
        // Leave tracking is asked for once each time the pointer enters; WM_MOUSELEAVE resets the
        // flag.
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = ::TrackMouseEvent(&track) != FALSE;
    }
    const Item hit = HitTest(pt);
    // Disabled items never turn hot.
    SetHot(IsEnabledItem(hit) ? hit : Item{});
}

void RibbonBar::OnMouseLeave()
{
    m_bTrackingLeave = false;
    // While a press is held, the pressed item keeps its hot look.
    if (m_pressed.kind == Kind::kNone) SetHot({});
}

void RibbonBar::OnLButtonDown(UINT, POINT pt)
{
    // Any click ends key-tip mode and gives focus back to the window that had it.
    HideKeyTips(true);
    const Item hit = HitTest(pt);
    if (!IsEnabledItem(hit)) return;
    // Menu items and folded panels act on the press, like menus; every other item is pressed now
    // and runs on release.
    if (hit.kind == Kind::kMenuItem) {
        OpenMenu(hit.index, false);
        return;
    }
    if (hit.kind == Kind::kFoldedPanel) {
        // Like a menu: opens on the press.
        if (m_pPopup && m_popupPanel == hit.panel) {
            ClosePanelPopup();
        } else {
            OpenPanelPopup(hit.panel);
        }
        return;
    }
    m_pressed = hit;
    SetHot(hit);
    InvalidateItem(hit);
    // Capture makes the release arrive here even off the bar, so OnLButtonUp can check that it is
    // over the same item.
    SetCapture();
}

void RibbonBar::OnLButtonUp(UINT, POINT pt)
{
    if (m_pressed.kind == Kind::kNone) return;
    const Item pressed = m_pressed;
    m_pressed = {};
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    InvalidateItem(pressed);
    const Item hit = HitTest(pt);
    SetHot(IsEnabledItem(hit) ? hit : Item{});
    // Only a release over the pressed item runs it; dragging off cancels.
    if (hit == pressed) Execute(pressed);
}

void RibbonBar::OnLButtonDblClk(UINT flags, POINT pt)
{
    // The second click of a quick pair counts as a click of its own.
    OnLButtonDown(flags, pt);
}

void RibbonBar::OnCaptureChanged(HWND capture)
{
    // Losing capture to another window cancels the press without running it.
    if (capture != m_hWnd && m_pressed.kind != Kind::kNone) {
        InvalidateItem(m_pressed);
        m_pressed = {};
    }
}

// Commands

void RibbonBar::PostCommand(UINT id)
{
    // Posted, so the command runs after the current message instead of inside the bar's mouse or
    // key handling.
    if (HWND frame = Frame()) ::PostMessageW(frame, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void RibbonBar::Execute(const Item& item)
{
    HWND frame = Frame();
    switch (item.kind) {
    case Kind::kButton:
        if (RibbonButton* button = ButtonAt(item)) {
            if (button->IsEnabled()) PostCommand(button->GetID());
        }
        break;
    case Kind::kFoldedPanel:
        OpenPanelPopup(item.panel);
        break;
    case Kind::kMenuItem:
        // Opened from key-tip mode, the pop-up selects its first item.
        OpenMenu(item.index, m_bKeyTips);
        break;
    case Kind::kTab:
        SetActiveCategory(GetCategory(item.index));
        break;
    case Kind::kMinimize:
        ::PostMessageW(frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    // The same button maximizes or restores, depending on the frame's state at the time.
    case Kind::kMaximize:
        ::PostMessageW(frame, WM_SYSCOMMAND, ::IsZoomed(frame) ? SC_RESTORE : SC_MAXIMIZE, 0);
        break;
    case Kind::kClose:
        ::PostMessageW(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    default:
        // The application button carries no menu and no command.
        break;
    }
}

// Folded panels

HWND RibbonBar::GetPanelPopup() const
{
    return m_pPopup ? m_pPopup->GetSafeHwnd() : nullptr;
}

void RibbonBar::OpenPanelPopup(int panel)
{
    // At most one drop-down: the old one closes before any checks, even when no new one opens.
    ClosePanelPopup();
    const auto& panels = m_layout.GetPanels();
    if (panel < 0 || panel >= static_cast<int>(panels.size())) return;
    const RibbonLayout::PanelBox& box = panels[static_cast<std::size_t>(panel)];
    if (box.mode != RibbonLayout::PanelMode::kFolded) return;
    // The drop-down opens at the folded button's lower-left corner, in screen coordinates.
    POINT corner = {box.folded.left, box.folded.bottom};
    ClientToScreen(&corner);
    auto* popup = new RibbonPanelPopup(this, panel);
    // Set before Open and cleared here if Open fails.
    m_pPopup = popup;
    m_popupPanel = panel;
    if (!popup->Open(::GetAncestor(m_hWnd, GA_ROOT), corner)) {
        // A failed creation has deleted the object already.
        m_pPopup = nullptr;
        m_popupPanel = -1;
        return;
    }
    // In key-tip mode, the drop-down's focus takes one step forward.
    if (m_bKeyTips) popup->MoveFocus(1);
    InvalidateItem({Kind::kFoldedPanel, panel});
}

void RibbonBar::ClosePanelPopup()
{
    if (m_pPopup) m_pPopup->Close();  // OnPopupClosed clears the pointer
}

void RibbonBar::OnPopupClosed()
{
    // The panel is kept so its folded button can be repainted unpressed.
    const int panel = m_popupPanel;
    m_pPopup = nullptr;
    m_popupPanel = -1;
    InvalidateItem({Kind::kFoldedPanel, panel});
}

// Tool tips

void RibbonBar::UpdateToolTips()
{
    if (!m_hToolTip) return;
    struct Tip {
        Item item;
        std::wstring text;
    };
    std::vector<Tip> tips;
    // Tools go in a fixed order: the application button, then the active category's buttons that
    // have tip text (or folded panels by name), then the window buttons.
    if (m_pAppButton && !m_pAppButton->GetToolTipText().empty())
        tips.push_back({{Kind::kAppButton}, m_pAppButton->GetToolTipText()});
    if (RibbonCategory* category = GetActiveCategory()) {
        for (int p = 0; p < category->GetPanelCount() && p < static_cast<int>(m_layout.GetPanels().size()); ++p) {
            RibbonPanel* panel = category->GetPanel(p);
            if (m_layout.GetPanels()[static_cast<std::size_t>(p)].mode == RibbonLayout::PanelMode::kFolded) {
                tips.push_back({{Kind::kFoldedPanel, p}, panel->GetName()});
                continue;
            }
            for (int b = 0; b < panel->GetCount(); ++b)
                if (!panel->GetElement(b)->GetToolTipText().empty())
                    tips.push_back({{Kind::kButton, p, b}, panel->GetElement(b)->GetToolTipText()});
        }
    }
    if (m_bReplaceFrameCaption) {
        // A window button without room keeps its tool with an empty place.
        tips.push_back({{Kind::kMinimize}, L"Minimize"});
        // The tip follows the frame's state; OnFrameStateChanged rebuilds the tips.
        tips.push_back({{Kind::kMaximize}, ::IsZoomed(Frame()) ? L"Restore Down" : L"Maximize"});
        tips.push_back({{Kind::kClose}, L"Close"});
    }
    // Tools are numbered from 1 in this order; set anew, as the set is small.
    TTTOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = m_hWnd;
    // All earlier tools, IDs 1 to m_toolCount, are deleted first.
    for (int id = 1; id <= m_toolCount; ++id) {
        info.uId = static_cast<UINT_PTR>(id);
        ::SendMessageW(m_hToolTip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
    m_toolCount = 0;
    for (const Tip& tip : tips) {
        info.uFlags = 0;
        // IDs start at 1 and leave no gaps; m_toolCount ends as the number of tools added.
        info.uId = static_cast<UINT_PTR>(++m_toolCount);
        info.rect = GetItemRect(tip.item);
        info.lpszText = const_cast<wchar_t*>(tip.text.c_str());
        ::SendMessageW(m_hToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

// Keyboard

UINT RibbonBar::OnGetDlgCode()
{
    // All keys, arrows and characters come to the bar instead of serving dialog navigation.
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

std::vector<RibbonBar::Item> RibbonBar::KeyboardItems() const
{
    std::vector<Item> items;
    if (m_pAppButton) items.push_back({Kind::kAppButton});
    // Tabs join the keyboard order only when there is more than one.
    if (GetCategoryCount() > 1)
        for (int i = 0; i < GetCategoryCount(); ++i) items.push_back({Kind::kTab, -1, i});
    const MenuStripLayout& strip = m_menuStrip.GetLayout();
    // The strip joins only if its first place is not empty; while folded, only its one button is
    // added.
    if (!strip.GetPlace(strip.First()).IsEmpty()) {
        // Follows Neighbour from First; n stops the walk after GetCount steps, so each item is
        // visited once.
        for (int i = strip.First(), n = 0; n < strip.GetCount(); i = strip.Neighbour(i, 1), ++n) {
            items.push_back({Kind::kMenuItem, -1, i});
            if (strip.IsFolded()) break;
        }
    }
    if (RibbonCategory* category = GetActiveCategory()) {
        for (int p = 0; p < category->GetPanelCount() && p < static_cast<int>(m_layout.GetPanels().size()); ++p) {
            if (m_layout.GetPanels()[static_cast<std::size_t>(p)].mode == RibbonLayout::PanelMode::kFolded) {
                items.push_back({Kind::kFoldedPanel, p});
                continue;
            }
            for (int b = 0; b < category->GetPanel(p)->GetCount(); ++b) {
                const Item item = {Kind::kButton, p, b};
                // Disabled buttons are skipped, while folded panels are always included.
                if (IsEnabledItem(item)) items.push_back(item);
            }
        }
    }
    return items;
}

void RibbonBar::ShowKeyTips()
{
    // Ignored while the bar is hidden or already in key-tip mode.
    if (!m_hWnd || !IsWindowVisible() || m_bKeyTips) return;
    ClosePanelPopup();
    m_hFocusBefore = ::GetFocus();
    // The window to give focus back to; the bar itself is not remembered.
    if (m_hFocusBefore == m_hWnd) m_hFocusBefore = nullptr;
    m_bKeyTips = true;
    m_bKeyTipsShown = true;
    const std::vector<Item> items = KeyboardItems();
    // The focus starts on the first menu item if there is one, or else on the first keyboard item.
    m_focus = items.empty() ? Item{} : items.front();
    // Alt or F10 goes to the menu, as in any window with one.
    for (const Item& item : items)
        if (item.kind == Kind::kMenuItem) {
            m_focus = item;
            break;
        }
    // The bar takes the focus so that arrows and characters come to it.
    SetFocus();
    Invalidate(FALSE);
}

void RibbonBar::HideKeyTips(bool restoreFocus)
{
    if (!m_bKeyTips) return;
    m_bKeyTips = false;
    m_bKeyTipsShown = false;
    m_focus = {};
    if (m_hWnd) Invalidate(FALSE);
    HWND before = m_hFocusBefore;
    m_hFocusBefore = nullptr;
    // Focus goes back only if the bar still has it and the earlier window still exists.
    if (restoreFocus && ::GetFocus() == m_hWnd && before && ::IsWindow(before)) ::SetFocus(before);
}

void RibbonBar::HideKeyTipLabels()
{
    if (!m_bKeyTipsShown) return;
    m_bKeyTipsShown = false;
    // Only the application button's label is erased; key-tip mode itself stays on.
    InvalidateItem({Kind::kAppButton});
}

void RibbonBar::MoveFocus(int step)
{
    const std::vector<Item> items = KeyboardItems();
    if (items.empty()) return;
    const auto at = std::find(items.begin(), items.end(), m_focus);
    // With no current focus, forward starts at -1 and lands on 0, and backward starts at 0 and
    // lands on the last item.
    int index = at == items.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - items.begin());
    const int count = static_cast<int>(items.size());
    // Wraps both ways.
    index = ((index + step) % count + count) % count;
    InvalidateItem(m_focus);
    m_focus = items[static_cast<std::size_t>(index)];
    InvalidateItem(m_focus);
}

void RibbonBar::OnKeyDown(UINT key, UINT, UINT)
{
    if (!m_bKeyTips) return;
    // Shift+Tab counts as back and a plain Tab as forward.
    const bool back = key == VK_LEFT || key == VK_UP || (key == VK_TAB && ::GetKeyState(VK_SHIFT) < 0);
    const bool forward = key == VK_RIGHT || key == VK_DOWN || (key == VK_TAB && !back);
    // With a drop-down open, keys go to it: Escape closes only the drop-down, arrows move within
    // it, and Enter or Space ends key-tip mode and runs its focused button.
    if (m_pPopup) {
        if (key == VK_ESCAPE) {
            ClosePanelPopup();
        } else if (back || forward) {
            m_pPopup->MoveFocus(back ? -1 : 1);
        } else if (key == VK_RETURN || key == VK_SPACE) {
            HideKeyTips(true);
            // Checked again: giving the focus back sends the bar WM_KILLFOCUS, and OnKillFocus
            // closes the drop-down.
            if (m_pPopup) m_pPopup->RunFocus();
        }
        return;
    }
    if (key == VK_ESCAPE) {
        HideKeyTips(true);
    } else if (key == VK_DOWN && m_focus.kind == Kind::kMenuItem) {
        // Down on a menu item opens its pop-up and stays in key-tip mode.
        Execute(m_focus);  // opens the pop-up, as on a menu bar
    } else if (back || forward) {
        MoveFocus(back ? -1 : 1);
    } else if (key == VK_RETURN || key == VK_SPACE) {
        const Item item = m_focus;
        if (item.kind == Kind::kFoldedPanel) {
            OpenPanelPopup(item.panel);
        } else if (item.kind == Kind::kMenuItem) {
            Execute(item);  // the keyboard stays on the strip after Escape
        } else {
            // Key-tip mode ends before the item runs, so the focus is already back when the posted
            // command arrives.
            HideKeyTips(true);
            Execute(item);
        }
    }
}

void RibbonBar::OnChar(UINT ch, UINT, UINT)
{
    // Typed characters go to OnAltKey only in key-tip mode.
    if (m_bKeyTips) OnAltKey(static_cast<wchar_t>(ch));
}

void RibbonBar::OnKillFocus(HWND next)
{
    ControlBar::OnKillFocus(next);
    // Focus moving into the drop-down keeps both key-tip mode and the drop-down.
    if (m_pPopup && next == m_pPopup->GetSafeHwnd()) return;
    m_bSwallowAltUp = false;
    m_hFocusAfterAlt = nullptr;
    // The focus has already gone elsewhere, so key-tip mode ends without pulling it back.
    HideKeyTips(false);
    ClosePanelPopup();
}

LRESULT RibbonBar::OnSysKeyDown(WPARAM wParam, LPARAM)
{
    // A second Alt leaves the key tips. The focus goes back when the key is
    // released, so that the release reaches this window and cannot bring
    // them back.
    if ((wParam == VK_MENU || wParam == VK_F10) && m_bKeyTips) {
        const HWND before = m_hFocusBefore;
        HideKeyTips(false);
        // HideKeyTips clears m_hFocusBefore, so it is saved first and handed on to the key
        // release.
        m_hFocusAfterAlt = before;
        m_bSwallowAltUp = true;
        return 0;
    }
    return Default();
}

LRESULT RibbonBar::OnSysKeyUp(WPARAM wParam, LPARAM)
{
    // Only the release that pairs with the press above is swallowed; any other goes to default
    // handling.
    if ((wParam == VK_MENU || wParam == VK_F10) && m_bSwallowAltUp) {
        m_bSwallowAltUp = false;
        const HWND before = m_hFocusAfterAlt;
        m_hFocusAfterAlt = nullptr;
        if (before && ::IsWindow(before)) ::SetFocus(before);
        return 0;
    }
    return Default();
}

}  // namespace kit
