#include "kit/grid/GridFilterEdit.h"

#include "kit/look/VisualManager.h"

namespace kit {

FW_BEGIN_MESSAGE_MAP(GridFilterEdit, fw::Wnd)
FW_ON_WM_PAINT()
FW_ON_WM_SETFOCUS()
FW_ON_WM_KILLFOCUS()
FW_ON_WM_KEYDOWN()
FW_ON_WM_CHAR()
// The edit control would offer its own Undo, Cut, Paste... menu: the grid
// shows no context menu anywhere, and a box asks its parents for none.
FW_ON_WM_CONTEXTMENU()
FW_END_MESSAGE_MAP()

bool GridFilterEdit::ShowsPrompt() const {
    return ::GetWindowTextLengthW(m_hWnd) == 0 && ::GetFocus() != m_hWnd;
}

void GridFilterEdit::OnPaint() {
    if (!ShowsPrompt()) {
        Default();
        return;
    }
    // Drawn by hand: the edit control's own cue banner needs version 6 of
    // the common controls, which the program does not ask for.
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    RECT r;
    ::GetClientRect(m_hWnd, &r);
    VisualManager& vm = VisualManager::Instance();
    VisualManager::FillSolid(dc, r, vm.GetColour(Colour::kWindowFace));
    HGDIOBJ oldFont = ::SelectObject(dc, GetFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    const DWORD margins = static_cast<DWORD>(SendMessage(EM_GETMARGINS));
    r.left += LOWORD(margins);
    ::DrawTextW(dc, m_prompt.c_str(), static_cast<int>(m_prompt.size()), &r,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    ::SelectObject(dc, oldFont);
    ::EndPaint(m_hWnd, &ps);
}

void GridFilterEdit::OnSetFocus(HWND previous) {
    fw::Wnd::OnSetFocus(previous);
    Invalidate();
}

void GridFilterEdit::OnKillFocus(HWND next) {
    fw::Wnd::OnKillFocus(next);
    Invalidate();
}

void GridFilterEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    HWND grid = ::GetParent(::GetParent(m_hWnd));
    switch (key) {
        case VK_ESCAPE:
            ::SetWindowTextW(m_hWnd, L"");
            return;
        case VK_DOWN:
            ::SetFocus(grid);
            return;
        case VK_TAB: {
            // On to the next box (Shift: the one before), round the row.
            const bool back = ::GetKeyState(VK_SHIFT) < 0;
            HWND strip = ::GetParent(m_hWnd);
            HWND next = ::GetNextDlgTabItem(strip, m_hWnd, back);
            if (next) ::SetFocus(next);
            return;
        }
        default:
            fw::Wnd::OnKeyDown(key, repeat, flags);
    }
}

void GridFilterEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    // Keys handled on the way down would otherwise beep.
    if (ch == VK_ESCAPE || ch == VK_TAB || ch == VK_RETURN) return;
    fw::Wnd::OnChar(ch, repeat, flags);
}

}  // namespace kit
