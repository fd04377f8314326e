/*
 * Helpers that drive a grid window on the calling thread: a host window, a message pump with a
 * deadline, mouse and key input sent straight to a window, points taken from the grid's layout
 * rectangles, and reproducible address-book rows. Each input helper sends its messages
 * synchronously and then pumps, so by its return the grid has handled the input and whatever it
 * posted in reply. Rows are built with CreateRow, filled item by item and added; PumpUntilPlaced
 * then waits for the model to stop reporting waiting rows before a test reads it.
 */
#include "GridTestSupport.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

namespace gridtest {

// Routes WM_CONTEXTMENU to Host::OnContextMenu, which only counts the requests that reach the
// host.
FW_BEGIN_MESSAGE_MAP(Host, fw::Wnd)
FW_ON_WM_CONTEXTMENU()
FW_END_MESSAGE_MAP()

bool Host::Create(int width, int height, const wchar_t* title) {
    // COLOR_WINDOW + 1 is the Win32 way to ask for a system-colour brush; CS_DBLCLKS lets
    // double-click messages reach the window.
    const wchar_t* cls = RegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (!CreateEx(0, cls, title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, width, height, nullptr, nullptr))
        return false;
    // Shown and painted before returning, so a test starts against a visible window.
    ShowWindow(SW_SHOW);
    UpdateWindow();
    return true;
}

void Pump(int waitMs) {
    const DWORD start = ::GetTickCount();
    // A negative wait is clamped to 0, so the default Pump() drains the queue once and returns.
    const DWORD wait = static_cast<DWORD>(std::max(waitMs, 0));
    MSG msg;
    for (;;) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap. With a
        // wait of 10 and 4 ms spent, the thread then sleeps at most 6 ms or until input arrives,
        // and drains again.
        const DWORD spent = ::GetTickCount() - start;
        if (spent >= wait) return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, wait - spent, QS_ALLINPUT);
    }
}

void PumpUntilPlaced(const kit::GridCtrl& grid) {
    // Allows up to 500 rounds of 10 ms, about five seconds, then drains once more; it returns even
    // if rows still wait, leaving the test's own checks to fail.
    for (int i = 0; i < 500 && grid.GetModel().HasWaitingRows(); ++i) Pump(10);
    Pump();
}

void Click(HWND wnd, UINT down, UINT up, POINT at, WPARAM keys) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    // Only a right press gets MK_RBUTTON; any other down message is reported as holding the left
    // button.
    const WPARAM button = down == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON;
    ::SendMessageW(wnd, WM_MOUSEMOVE, keys, where);
    ::SendMessageW(wnd, down, keys | button, where);
    ::SendMessageW(wnd, up, keys, where);
    if (down == WM_RBUTTONDOWN) {
        // As the system does after a right button goes up.
        POINT screen = at;
        ::ClientToScreen(wnd, &screen);
        ::SendMessageW(wnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd), MAKELPARAM(screen.x, screen.y));
    }
    // Handles whatever the grid posted while answering the click.
    Pump();
}

void LeftClick(HWND wnd, POINT at, WPARAM keys) { Click(wnd, WM_LBUTTONDOWN, WM_LBUTTONUP, at, keys); }

void RightClick(HWND wnd, POINT at, WPARAM keys) { Click(wnd, WM_RBUTTONDOWN, WM_RBUTTONUP, at, keys); }

// An lParam of 1 is a repeat count of one; 0xC0000001 also sets the previous-state and transition
// bits that mark a key release.
void Key(HWND wnd, UINT key) {
    ::SendMessageW(wnd, WM_KEYDOWN, key, 1);
    ::SendMessageW(wnd, WM_KEYUP, key, 0xC0000001);
    Pump();
}

void Type(HWND wnd, const std::wstring& text) {
    // Sends only WM_CHAR, with no key-down or key-up, so only character handling is exercised.
    for (wchar_t ch : text) ::SendMessageW(wnd, WM_CHAR, ch, 1);
    Pump();
}

POINT HeaderPoint(const kit::GridCtrl& grid, int column) {
    const kit::GridRect r = grid.GetLayout().HeaderRect(column);
    // Centre of the header rectangle, by integer halving.
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT CellPoint(const kit::GridCtrl& grid, int position, int column) {
    const kit::GridRect r = grid.GetLayout().CellRect(position, column);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT RowHeaderPoint(const kit::GridCtrl& grid, int position) {
    const kit::GridRect r = grid.GetLayout().RowRect(position);
    // X is the middle of the row-header strip at the left edge; y is the middle of the row at that
    // shown position.
    return POINT{grid.GetRowHeaderWidth() / 2, (r.top + r.bottom) / 2};
}

std::vector<std::u16string> ShownColumn(const kit::GridCtrl& grid, int column) {
    std::vector<std::u16string> texts;
    const kit::GridModel& model = grid.GetModel();
    // Walks shown positions and maps each to its model row, so the result follows the current sort
    // and filter.
    for (int p = 0; p < model.GetShownCount(); ++p) texts.emplace_back(model.GetText(model.GetShownRow(p), column));
    return texts;
}

namespace {

std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

}  // namespace

std::vector<RowTexts> CacheRows(int count, unsigned seed) {
    static const char* const first[] = {"Anna", "Bob", "Carla", "Dmitri", "Eve", "Frank", "Grete", "Hugo",
                                        "Ines", "Jon", "Kasia", "Lars", "Mona", "Nils", "Olga", "Pavel"};
    static const char* const last[] = {"Smith", "Jones", "Muller", "Novak", "Rossi", "Berg", "Kim", "Lopez",
                                       "Ivanova", "Weber", "Dubois", "Silva", "Haas", "Moreau", "Khan", "Sato"};
    static const char* const domains[] = {"example.com", "mail.test", "corp.example", "post.test"};
    // A fixed seed gives the same rows on every run; each row draws from rng in a fixed order, so
    // changing one draw shifts every row after it.
    std::mt19937 rng(seed);
    std::vector<RowTexts> rows;
    for (int i = 0; i < count; ++i) {
        const std::string f = first[rng() % 16], l = last[rng() % 16];
        std::string lf = f + "." + l;
        for (char& c : lf) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string address = lf + std::to_string(rng() % 100) + "@" + domains[rng() % 4];
        // About one row in six gets the "EX" type and a directory-style path in column 3; the
        // others repeat the mail address there.
        const bool exchange = rng() % 6 == 0;
        RowTexts r;
        r[0] = Wide(address);
        r[1] = Wide(f + " " + l);
        r[2] = exchange ? u"EX" : u"SMTP";
        r[3] = exchange ? Wide("/o=Example/ou=First Administrative Group/cn=Recipients/cn=" + lf) : Wide(address);
        // Column 4 is filled only when the draw is 0, about one row in three; column 5 likewise
        // about one in four.
        r[4] = rng() % 3 ? u"" : Wide(address);
        r[5] = rng() % 4 ? u"" : Wide(f);
        char id[64];
        // The id is a fixed prefix followed by the draw as eight upper-case hex digits; the
        // 64-byte buffer holds it with room to spare.
        std::snprintf(id, sizeof id, "00000000812B1FA4BEA310199D6E00DD010F5402%08X", static_cast<unsigned>(rng()));
        r[6] = Wide(id);
        r[7] = Wide(f + " " + l + " (" + address + ")");
        rows.push_back(r);
    }
    return rows;
}

void AddRows(kit::GridCtrl& grid, const std::vector<RowTexts>& rows) {
    for (const RowTexts& texts : rows) {
        kit::GridRow* row = grid.CreateRow(grid.GetColumnCount());
        // Fills at most eight items, the size of RowTexts, and fewer if the row has fewer items.
        for (int k = 0; k < row->GetItemCount() && k < 8; ++k) row->GetItem(k)->SetValue(texts[k], TRUE);
        grid.AddRow(row, TRUE);
    }
}

std::string Narrow(const std::u16string& text) {
    std::string out;
    // Anything outside ASCII becomes '?', so the result is plain single-byte text.
    for (char16_t c : text) out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

}  // namespace gridtest
