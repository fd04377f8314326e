// The ribbon: one custom-drawn bar at the top of a frame with an application
// button, tabs, and the panels of the active tab with their buttons. It can
// take over the frame's caption: it then shows the title and the window
// buttons itself, and its free caption area moves and maximises the window.
// Clicks go to the frame as WM_COMMAND; the buttons' enabled states come
// from the frame's command-update route when the message loop goes idle.
// With the caption taken over, the frame's classic menu is a strip of
// items beside the tabs.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "fw/FrameWnd.h"
#include "kit/look/BackBuffer.h"
#include "kit/frame/ControlBar.h"
#include "kit/ribbon/MenuStrip.h"
#include "kit/ribbon/RibbonElements.h"
#include "kit/ribbon/RibbonLayout.h"
#include "kit/look/VisualManager.h"

namespace kit {

class RibbonPanelPopup;

class RibbonBar : public ControlBar, public fw::FrameKeyFilter {
    FW_DECLARE_MESSAGE_MAP()
public:
    using Item = RibbonLayout::Hit;

    // With replaceFrameCaption the bar draws the frame's caption itself.
    explicit RibbonBar(bool replaceFrameCaption = false);
    ~RibbonBar() override;

    // The low word of style holds the bar's alignment and border bits; the
    // rest is the window style.
    bool Create(fw::Wnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | 0x2000, UINT id = 0xE806);

    // Content. The bar keeps the application button's pointer (the caller
    // owns it) and owns the categories.
    void SetApplicationButton(RibbonMainButton* button, SIZE size);
    RibbonMainButton* GetApplicationButton() const { return m_pAppButton; }
    RibbonCategory* AddCategory(const wchar_t* name, UINT smallImagesId, UINT largeImagesId,
                                SIZE smallSize = {16, 16}, SIZE largeSize = {32, 32}, int position = -1,
                                HINSTANCE module = nullptr);
    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    RibbonCategory* GetCategory(int index) const;
    RibbonCategory* GetActiveCategory() const { return GetCategory(m_activeCategory); }
    bool SetActiveCategory(RibbonCategory* category);
    bool IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }
    // The frame's title as the caption row shows it.
    const std::wstring& GetTitle() const { return m_title; }

    // Places everything again after the content or the size changed.
    void RecalcLayout();
    int CalcHeight(int width) override;
    // Room for the caption's close button, the tabs with the menu strip
    // folded, and every panel folded.
    int CalcMinWidth() override;
    const RibbonLayout& GetLayout() const { return m_layout; }
    // Where an item is shown, in client coordinates; empty when hidden.
    RECT GetItemRect(const Item& item) const;
    Item HitTest(POINT client) const;

    // Asks target for every button's state and repaints the buttons whose
    // state changed. Called when the loop goes idle, with the owner frame.
    void UpdateCmdUI(fw::CmdTarget* target, bool disableIfNoHandler);

    // Carries out an item as a click does: a button posts its command to the
    // frame, a window button its system command, a folded panel drops down.
    void Execute(const Item& item);

    // Keyboard access: the key tips shown, arrows move between items, Enter
    // runs one, Escape leaves.
    void ShowKeyTips();
    void HideKeyTips(bool restoreFocus);
    bool IsKeyTipMode() const { return m_bKeyTips; }
    // Whether the key tips are drawn: from Alt until a menu opens or the
    // mode ends. Back from a menu, the keyboard stays on its item without them.
    bool AreKeyTipsShown() const { return m_bKeyTips && m_bKeyTipsShown; }
    const Item& GetFocusItem() const { return m_focus; }

    // The frame's classic menu beside the tabs (empty without one).
    const MenuStrip& GetMenuStrip() const { return m_menuStrip; }
    // Opens a strip item's pop-up (MenuStripLayout::kFolded when folded);
    // returns when the menu is closed.
    void OpenMenu(int item, bool byKeyboard);
    // The strip item open now, or MenuStripLayout::kNone.
    int GetOpenMenu() const { return m_openMenu; }
    // Alt with a letter: the application button's key tip, else a menu
    // item's access key. False when the letter is neither.
    bool OnAltKey(wchar_t key);
    // Alt with a letter, from whichever window has the focus.
    bool FilterFrameKey(const MSG& msg) override;

    HWND GetToolTipCtrl() const { return m_hToolTip; }
    // The drop-down of a folded panel, while open.
    HWND GetPanelPopup() const;
    void OpenPanelPopup(int panel);
    void ClosePanelPopup();

    // Called by the frame hook.
    void OnFrameTitleChanged();
    void OnFrameStateChanged();
    void OnFrameActivate(bool active);
    void OnFrameMenuChanged();

    // Handlers.
    int OnCreate(CREATESTRUCTW* cs);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(HDC dc);
    void OnMouseMove(UINT flags, POINT pt);
    void OnMouseLeave();
    void OnLButtonDown(UINT flags, POINT pt);
    void OnLButtonUp(UINT flags, POINT pt);
    void OnLButtonDblClk(UINT flags, POINT pt);
    void OnCaptureChanged(HWND capture);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKillFocus(HWND next);
    UINT OnGetDlgCode();
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    LRESULT OnSysKeyDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnSysKeyUp(WPARAM wParam, LPARAM lParam);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A menu opens: the key tips go, the keyboard mode stays.
    void HideKeyTipLabels();
    friend class RibbonPanelPopup;

    void MeasureContent();
    void Draw(HDC dc, const RECT& client);
    void InvalidateItem(const Item& item);
    bool IsEnabledItem(const Item& item) const;
    ButtonState StateOf(const Item& item) const;
    RibbonButton* ButtonAt(const Item& item) const;
    void SetHot(const Item& item);
    void UpdateToolTips();
    std::vector<Item> KeyboardItems() const;
    void MoveFocus(int step);
    void PostCommand(UINT id);
    void OnPopupClosed();
    HWND Frame() const;
    void ArrangeMenuStrip();
    int MenuIndex(const Item& item) const;
    RibbonLayout::Metrics ScaledMetrics() const;

    bool m_bReplaceFrameCaption;
    RibbonMainButton* m_pAppButton = nullptr;
    SIZE m_appButtonSize = {0, 0};
    std::vector<std::unique_ptr<RibbonCategory>> m_categories;
    int m_activeCategory = -1;

    RibbonLayout m_layout;
    RibbonLayout::Content m_content;
    bool m_bContentMeasured = false;
    std::wstring m_title;
    bool m_bFrameActive = true;

    Item m_hot;
    Item m_pressed;
    Item m_focus;
    bool m_bTrackingLeave = false;
    bool m_bKeyTips = false;
    bool m_bKeyTipsShown = false;
    bool m_bSwallowAltUp = false;
    HWND m_hFocusBefore = nullptr;
    HWND m_hFocusAfterAlt = nullptr;
    HWND m_hToolTip = nullptr;
    int m_toolCount = 0;
    RibbonPanelPopup* m_pPopup = nullptr;
    int m_popupPanel = -1;
    BackBuffer m_buffer;
    HWND m_hHookedFrame = nullptr;
    MenuStrip m_menuStrip;
    int m_openMenu = MenuStripLayout::kNone;
};

}  // namespace kit
