/*
 * Turns a frame's top-level menu into a strip that is drawn, clicked and keyed inside a host
 * window. SetMenu reads and parses the item texts, Measure takes their widths, Arrange settles
 * access keys and places the items through MenuStripLayout, and Draw paints them. Track loops over
 * TrackPopupMenuEx. A message-filter hook passes the modal menu loop's keys and pointer moves to
 * Filter, which ends the current pop-up with EndMenu and records the next item, so the loop opens
 * that one next. OnHostMessage keeps the Tracking record in step with WM_MENUSELECT. The
 * file-level pointer lets the static hook procedure reach the strip that is tracking.
 */
#include "kit/ribbon/MenuStrip.h"

#include <cwctype>

namespace kit {

namespace {

constexpr wchar_t kFoldedText[] = L"Menu";
constexpr int kArrowRoom = 10;  // the folded button's drop-down arrow

RECT ToRect(const LayoutRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// The label as DrawText takes it: ampersands doubled, one before the key.
std::wstring PrefixLabel(const MenuText& text, wchar_t key)
{
    // Example: shown "Save As" with accessIndex 5 gives "Save &As", and "R&D" becomes "R&&D" so
    // that DrawText shows the ampersand. A zero key, meaning the key went to another control or an
    // earlier item, adds no prefix, so nothing is underlined.
    std::wstring label;
    for (std::size_t i = 0; i < text.shown.size(); ++i) {
        if (key && static_cast<int>(i) == text.accessIndex) label += L'&';
        if (text.shown[i] == L'&') label += L'&';
        label += text.shown[i];
    }
    return label;
}

// Track refuses to start while this is set, and FilterProc ignores every message while it is null.
MenuStrip* g_tracking = nullptr;  // the strip whose menu is open: one per thread, the interface thread's

}  // namespace

// The state of one Track call. It lives on Track's stack, and m_pTracking points at it only while
// Track runs.
struct MenuStrip::Tracking {
    HWND host = nullptr;
    HHOOK hook = nullptr;
    int open = MenuStripLayout::kNone;
    HMENU top = nullptr;      // the open item's pop-up
    HMENU current = nullptr;  // the pop-up whose item is selected
    // True while the selected item opens a submenu, so that Right stays inside the pop-up.
    bool onSubmenuItem = false;
    // Set by Filter to the item to open once the current pop-up has closed; kNone ends the loop.
    int next = MenuStripLayout::kNone;
    bool nextByKeyboard = false;
    // Set when Escape is pressed in the top pop-up itself, not in one of its submenus.
    bool escaped = false;
};

bool MenuStrip::SetMenu(HMENU menu)
{
    // A handle that is no longer a menu counts as no menu, which gives an empty strip.
    if (menu && !::IsMenu(menu)) menu = nullptr;
    std::vector<MenuText> texts;
    const int count = menu ? ::GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        // Texts longer than the buffer are cut to 255 characters.
        wchar_t buffer[256] = {};
        ::GetMenuStringW(menu, static_cast<UINT>(i), buffer, 256, MF_BYPOSITION);
        texts.push_back(MenuText::Parse(buffer));
    }
    // Only the handle, the count and the shown texts are compared; when they all match, nothing is
    // stored and false is returned.
    bool same = menu == m_hMenu && texts.size() == m_texts.size();
    for (std::size_t i = 0; same && i < texts.size(); ++i) same = texts[i].shown == m_texts[i].shown;
    if (same) return false;
    m_hMenu = menu;
    m_texts = std::move(texts);
    // Widths stay zero until the next Measure.
    m_widths.assign(m_texts.size(), 0);
    return true;
}

void MenuStrip::Measure(HDC dc)
{
    auto width = [dc](const std::wstring& text) {
        SIZE extent = {0, 0};
        if (!text.empty()) ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        return static_cast<int>(extent.cx);
    };
    m_widths.clear();
    for (const MenuText& text : m_texts) m_widths.push_back(width(text.shown));
    // The folded button's width is its text plus room for the arrow; GetFoldedWidth and the layout
    // add the padding on top of this.
    m_foldedWidth = width(kFoldedText) + kArrowRoom;
}

void MenuStrip::Arrange(const LayoutRect& area, const std::wstring& reserved)
{
    std::vector<wchar_t> keys;
    for (const MenuText& text : m_texts) keys.push_back(text.accessKey);
    // Keys are settled in item order, so of two items with the same letter only the first keeps
    // it.
    m_keys = Layout::AccessKeys(keys, reserved);
    m_layout.Arrange(m_widths, m_foldedWidth, area);
}

int MenuStrip::ItemForKey(wchar_t key) const
{
    // Keys are stored in upper case, so 'f' and 'F' both match an item whose key is F. A zero key
    // never matches, and while the strip is folded any matching key opens its one button.
    const wchar_t upper = static_cast<wchar_t>(std::towupper(key));
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] && m_keys[i] == upper) return m_layout.IsFolded() ? Layout::kFolded : static_cast<int>(i);
    }
    return Layout::kNone;
}

void MenuStrip::Draw(HDC dc, int hot, int open, int focused) const
{
    VisualManager& vm = VisualManager::Instance();
    // Font, background mode and text colour are restored at the end, leaving the DC as it was
    // given.
    const HGDIOBJ oldFont = ::SelectObject(dc, vm.GetFont(Font::kRegular));
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = ::GetTextColor(dc);
    auto face = [&](int index) {
        RECT r = ToRect(m_layout.GetPlace(index));
        // An item with an empty place, folded away or without room, gets no face and no change of
        // text colour.
        if (r.right <= r.left || r.bottom <= r.top) return r;
        ButtonState state;
        state.hot = index == hot;
        state.pressed = index == open;
        state.focused = index == focused;
        vm.DrawButtonFace(dc, r, state);
        // Light on the frame's face, dark on a lit one.
        ::SetTextColor(dc, vm.GetColour(state.hot || state.pressed ? Colour::kText : Colour::kTabText));
        return r;
    };
    const UINT format = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
    if (m_layout.IsFolded()) {
        RECT r = face(Layout::kFolded);
        if (r.right > r.left) {
            const COLORREF ink = ::GetTextColor(dc);
            // A three-row triangle: row i runs from ax-2+i to ax+3-i, so it is 5, 3 and then 1
            // pixel wide, centred on ax in the arrow's room at the right.
            const int ax = r.right - 7 - kArrowRoom / 2;
            const int ay = (r.top + r.bottom) / 2 - 1;
            for (int i = 0; i < 3; ++i) VisualManager::FillSolid(dc, {ax - 2 + i, ay + i, ax + 3 - i, ay + i + 1}, ink);
            // The text is centred in what is left after the arrow's room.
            r.right -= kArrowRoom;
            ::DrawTextW(dc, kFoldedText, -1, &r, format | DT_NOPREFIX);
        }
    } else {
        for (int i = 0; i < m_layout.GetCount(); ++i) {
            RECT r = face(i);
            if (r.right <= r.left) continue;
            const std::wstring label = PrefixLabel(m_texts[static_cast<std::size_t>(i)], m_keys[static_cast<std::size_t>(i)]);
            ::DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &r, format);
        }
    }
    ::SetTextColor(dc, oldColour);
    ::SetBkMode(dc, oldMode);
    ::SelectObject(dc, oldFont);
}

HMENU MenuStrip::PopupOf(int item, HMENU* folded) const
{
    *folded = nullptr;
    // A real item uses the submenu at its own position; any other negative item has no pop-up.
    if (item != Layout::kFolded) return item >= 0 ? ::GetSubMenu(m_hMenu, item) : nullptr;
    // The whole menu in one pop-up: the same pop-ups, lent for the time it is open.
    HMENU all = ::CreatePopupMenu();
    if (!all) return nullptr;
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        wchar_t buffer[256] = {};
        ::GetMenuStringW(m_hMenu, static_cast<UINT>(i), buffer, 256, MF_BYPOSITION);
        if (HMENU sub = ::GetSubMenu(m_hMenu, static_cast<int>(i)))
            ::AppendMenuW(all, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), buffer);
    }
    *folded = all;
    return all;
}

MenuStrip::Outcome MenuStrip::Track(HWND host, int item, bool byKeyboard, const std::function<void(int)>& onOpen)
{
    Outcome outcome;
    // Only one strip per thread can track at a time, and never re-entrantly; a refused call
    // returns an empty Outcome.
    if (m_pTracking || g_tracking || !m_hMenu || !host) return outcome;
    Tracking tracking;
    tracking.host = host;
    m_pTracking = &tracking;
    g_tracking = this;
    // The hook sees the messages of this thread's modal menu loop. If it cannot be set, the menu
    // still works but cannot move from item to item.
    tracking.hook = ::SetWindowsHookExW(WH_MSGFILTER, &MenuStrip::FilterProc, nullptr, ::GetCurrentThreadId());
    int current = item;
    bool keyboard = byKeyboard;
    // Each pass opens one item. When Filter moves to another item it sets tracking.next, which
    // becomes the next pass's item.
    while (current != Layout::kNone) {
        outcome.item = current;
        const LayoutRect place = m_layout.GetPlace(current);
        HMENU folded = nullptr;
        HMENU popup = PopupOf(current, &folded);
        if (!popup) {
            // An item without a pop-up is a command of its own.
            const UINT state = ::GetMenuState(m_hMenu, static_cast<UINT>(current), MF_BYPOSITION);
            // A negative item is the folded button whose pop-up could not be made, and it yields
            // no command.
            if (current >= 0 && !(state & (MF_DISABLED | MF_GRAYED)))
                outcome.command = ::GetMenuItemID(m_hMenu, current);
            break;
        }
        // onOpen runs before the pop-up opens, so the host can paint the item open; onOpen(kNone)
        // after the loop clears it.
        if (onOpen) onOpen(current);
        // The item's place is turned into screen coordinates. The pop-up opens below it, and
        // TPMPARAMS keeps the menu from covering it.
        RECT exclude = ToRect(place);
        ::MapWindowPoints(host, nullptr, reinterpret_cast<POINT*>(&exclude), 2);
        // The per-pass state is reset so that nothing from the previous pop-up carries over.
        tracking.open = current;
        tracking.top = popup;
        tracking.current = popup;
        tracking.onSubmenuItem = false;
        tracking.next = Layout::kNone;
        tracking.escaped = false;
        // Opened from the keyboard, the first item is selected, as on a menu bar.
        if (keyboard) ::PostMessageW(host, WM_KEYDOWN, VK_DOWN, 0);
        TPMPARAMS params = {sizeof(params), exclude};
        // The Down key posted above waits in the queue until this modal loop starts, and then
        // selects the first item. TPM_RETURNCMD returns the chosen ID instead of sending
        // WM_COMMAND; 0 means the menu closed without a choice, by Escape, by a click elsewhere or
        // by EndMenu from Filter.
        const UINT command = static_cast<UINT>(
            ::TrackPopupMenuEx(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_VERTICAL | TPM_RETURNCMD | TPM_LEFTBUTTON,
                               exclude.left, exclude.bottom, host, &params));
        // The borrowed submenus are removed first, because DestroyMenu would otherwise destroy
        // them too, and the frame's menu still holds them.
        if (folded) {
            while (::GetMenuItemCount(folded) > 0) ::RemoveMenu(folded, 0, MF_BYPOSITION);
            ::DestroyMenu(folded);
        }
        if (command) {
            outcome.command = command;
            break;
        }
        if (tracking.escaped) {
            outcome.escaped = true;
            break;
        }
        // Neither chosen nor escaped: either Filter set next to move on, or next is still kNone
        // and the loop ends.
        current = tracking.next;
        keyboard = tracking.nextByKeyboard;
    }
    // The hook goes before the pointers are cleared, so FilterProc never finds a tracking strip
    // without its record.
    if (tracking.hook) ::UnhookWindowsHookEx(tracking.hook);
    g_tracking = nullptr;
    m_pTracking = nullptr;
    if (onOpen) onOpen(Layout::kNone);
    return outcome;
}

bool MenuStrip::OnHostMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITMENUPOPUP:
        // The frame's command-update handlers set the items' states and marks.
        if (frame) ::SendMessageW(frame, WM_INITMENUPOPUP, wParam, lParam);
        return true;
    case WM_MENUSELECT:
        // A high word of 0xFFFF with a null menu is the notice that the menu has closed; it is
        // skipped, so the last selection is kept.
        if (m_pTracking && !(HIWORD(wParam) == 0xFFFF && lParam == 0)) {
            m_pTracking->current = reinterpret_cast<HMENU>(lParam);
            // Records which pop-up holds the selection and whether the selected item opens a
            // submenu, for Filter's Left and Right.
            m_pTracking->onSubmenuItem = (HIWORD(wParam) & MF_POPUP) != 0;
        }
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK MenuStrip::FilterProc(int code, WPARAM wParam, LPARAM lParam)
{
    // Only messages from a menu loop are looked at. Returning TRUE discards the message, so the
    // menu never acts on it.
    if (code == MSGF_MENU && g_tracking && lParam && g_tracking->Filter(*reinterpret_cast<const MSG*>(lParam)))
        return TRUE;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

bool MenuStrip::Filter(const MSG& msg)
{
    // Reached only through FilterProc while g_tracking is set, which is while Track's record is in
    // place.
    Tracking& t = *m_pTracking;
    auto moveTo = [&](int item, bool byKeyboard) {
        // Moving to nothing or to the open item changes nothing, and the menu gets the message as
        // usual.
        if (item == Layout::kNone || item == t.open) return false;
        t.next = item;
        t.nextByKeyboard = byKeyboard;
        ::EndMenu();
        return true;
    };
    switch (msg.message) {
    case WM_KEYDOWN:
        // Left and Right leave the pop-up for the neighbouring item unless
        // they open or close a pop-up inside it.
        if (msg.wParam == VK_LEFT && t.current == t.top) return moveTo(m_layout.Neighbour(t.open, -1), true);
        // Right leaves unless the selected item opens a submenu.
        if (msg.wParam == VK_RIGHT && !t.onSubmenuItem) return moveTo(m_layout.Neighbour(t.open, 1), true);
        // Escape in the top pop-up closes the whole menu, and the flag makes Track report it;
        // inside a submenu Escape closes only that submenu.
        if (msg.wParam == VK_ESCAPE && t.current == t.top) t.escaped = true;
        return false;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: {
        POINT pt = msg.pt;
        ::ScreenToClient(t.host, &pt);
        RECT client;
        ::GetClientRect(t.host, &client);
        // Only points over the host's client area that the host window itself shows count; the
        // WindowFromPoint test leaves out places where the pop-up covers the strip.
        if (!::PtInRect(&client, pt) || ::WindowFromPoint(msg.pt) != t.host) return false;
        const int hit = m_layout.HitTest(pt.x, pt.y);
        if (hit == Layout::kNone) return false;
        // Hovering over the open item does nothing. Pressing it closes the menu, and since next
        // stays kNone, Track ends.
        if (hit == t.open) {
            if (msg.message != WM_LBUTTONDOWN) return false;
            // A press on the open item closes it, as on a menu bar.
            ::EndMenu();
            return true;
        }
        // Hovering over or pressing another item switches to it, opened without selecting its
        // first entry.
        return moveTo(hit, false);
    }
    default:
        return false;
    }
}

}  // namespace kit
