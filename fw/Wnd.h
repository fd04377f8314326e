// The window base: one static window procedure, a handle-to-object map and
// message-map dispatch. Windows of our own classes attach at WM_NCCREATE;
// existing windows and the system's controls are subclassed.
#pragma once

#include <windows.h>

#include <string>

#include "fw/CmdTarget.h"
#include "fw/CmdUI.h"

namespace fw {

class FrameWnd;

class Wnd : public CmdTarget {
    FW_DECLARE_MESSAGE_MAP()
public:
    Wnd();
    // Destroys a window that this object created; detaches one it subclassed.
    ~Wnd() override;

    // The object of a window, or null when none is attached.
    static Wnd* FromHandle(HWND hwnd);

    // Registers a class of ours (its procedure is the static one). True when
    // registered now or before.
    static bool RegisterClass(const wchar_t* className, UINT style = CS_DBLCLKS, HCURSOR cursor = nullptr,
                              HBRUSH background = nullptr, HICON icon = nullptr, HICON smallIcon = nullptr);
    // A class of ours with these attributes under a generated name.
    static const wchar_t* RegisterWndClass(UINT style, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                           HICON icon = nullptr);

    // Creates the window. For a class of ours the object is attached from
    // WM_NCCREATE on, so it sees WM_CREATE; a system control is subclassed
    // right after creation. createContext is kept for OnCreate (GetCreateContext).
    // A failed creation has called PostNcDestroy (m_bAutoDelete: deleted).
    bool CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                  int cx, int cy, HWND parent, HMENU menuOrId, void* createContext = nullptr);
    bool CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
                  const RECT& rect, Wnd* parent, UINT id, void* createContext = nullptr);
    bool Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, Wnd* parent,
                UINT id, void* createContext = nullptr);
    // Called before creation; may change the creation parameters or refuse.
    virtual bool PreCreateWindow(CREATESTRUCTW& cs);

    // Wraps an existing window (SetWindowSubclass); its messages come through
    // this object's map, unhandled ones go on to its own procedure.
    bool SubclassWindow(HWND hwnd);
    bool SubclassDlgItem(UINT id, Wnd* parent);
    bool Attach(HWND hwnd) { return SubclassWindow(hwnd); }
    HWND Detach();

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // Message processing. WindowProc runs the map and falls back to
    // DefWindowProc; Default() passes the message being handled on.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The message loop offers every message to the windows it is for first.
    virtual bool PreTranslateMessage(MSG* msg);
    LRESULT Default();
    // Runs after the last message (WM_NCDESTROY); deletes the object when
    // m_bAutoDelete is set (a window that nobody keeps).
    virtual void PostNcDestroy();

    void* GetCreateContext() const { return m_pCreateContext; }
    FrameWnd* GetParentFrame() const;
    Wnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

    // Thin wrappers.
    BOOL DestroyWindow();
    BOOL ShowWindow(int cmd) { return ::ShowWindow(m_hWnd, cmd); }
    BOOL UpdateWindow() { return ::UpdateWindow(m_hWnd); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL MoveWindow(int x, int y, int cx, int cy, BOOL repaint = TRUE) { return ::MoveWindow(m_hWnd, x, y, cx, cy, repaint); }
    BOOL MoveWindow(const RECT& r, BOOL repaint = TRUE) { return MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, repaint); }
    BOOL SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags) { return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags); }
    BOOL SetWindowText(const wchar_t* text) { return ::SetWindowTextW(m_hWnd, text); }
    BOOL SetWindowText(const std::wstring& text) { return ::SetWindowTextW(m_hWnd, text.c_str()); }
    std::wstring GetWindowText() const;
    BOOL GetClientRect(RECT* r) const { return ::GetClientRect(m_hWnd, r); }
    BOOL GetWindowRect(RECT* r) const { return ::GetWindowRect(m_hWnd, r); }
    BOOL ScreenToClient(POINT* pt) const { return ::ScreenToClient(m_hWnd, pt); }
    BOOL ClientToScreen(POINT* pt) const { return ::ClientToScreen(m_hWnd, pt); }
    BOOL Invalidate(BOOL erase = TRUE) { return ::InvalidateRect(m_hWnd, nullptr, erase); }
    BOOL InvalidateRect(const RECT* r, BOOL erase = TRUE) { return ::InvalidateRect(m_hWnd, r, erase); }
    BOOL RedrawWindow(const RECT* r = nullptr, HRGN rgn = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) { return ::RedrawWindow(m_hWnd, r, rgn, flags); }
    void SetRedraw(BOOL redraw = TRUE) { ::SendMessageW(m_hWnd, WM_SETREDRAW, redraw, 0); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const { return ::SendMessageW(m_hWnd, message, wParam, lParam); }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const { return ::PostMessageW(m_hWnd, message, wParam, lParam); }
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr) { return ::SetTimer(m_hWnd, id, elapse, proc); }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    HWND SetFocus() { return ::SetFocus(m_hWnd); }
    HWND SetCapture() { return ::SetCapture(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);
    void SetFont(HFONT font, BOOL redraw = TRUE) { ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)); }
    HICON SetIcon(HICON icon, BOOL big) { return reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon))); }
    HMENU GetMenu() const { return ::GetMenu(m_hWnd); }
    BOOL SetMenu(HMENU menu) { return ::SetMenu(m_hWnd, menu); }
    void CenterWindow(HWND alternateOwner = nullptr);

    // Default handlers, called from a derived class's handler of the same
    // message: they pass the message being handled on (Default()).
    int OnCreate(CREATESTRUCTW*) { return static_cast<int>(Default()); }
    void OnDestroy() { Default(); }
    void OnClose() { Default(); }
    void OnPaint() { Default(); }
    void OnSize(UINT, int, int) { Default(); }
    void OnTimer(UINT_PTR) { Default(); }
    void OnSetFocus(HWND) { Default(); }
    void OnKillFocus(HWND) { Default(); }
    void OnCaptureChanged(HWND) { Default(); }
    void OnContextMenu(HWND, POINT) { Default(); }
    BOOL OnEraseBkgnd(HDC) { return static_cast<BOOL>(Default()); }
    void OnMouseMove(UINT, POINT) { Default(); }
    void OnLButtonDown(UINT, POINT) { Default(); }
    void OnLButtonUp(UINT, POINT) { Default(); }
    void OnLButtonDblClk(UINT, POINT) { Default(); }
    void OnRButtonDown(UINT, POINT) { Default(); }
    void OnRButtonUp(UINT, POINT) { Default(); }
    BOOL OnMouseWheel(UINT, short, POINT) { return static_cast<BOOL>(Default()); }
    void OnMouseLeave() { Default(); }
    void OnKeyDown(UINT, UINT, UINT) { Default(); }
    void OnKeyUp(UINT, UINT, UINT) { Default(); }
    void OnChar(UINT, UINT, UINT) { Default(); }
    BOOL OnSetCursor(HWND, UINT, UINT) { return static_cast<BOOL>(Default()); }
    void OnHScroll(UINT, UINT, HWND) { Default(); }
    void OnVScroll(UINT, UINT, HWND) { Default(); }
    UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    void OnShowWindow(BOOL, UINT) { Default(); }

    HWND m_hWnd = nullptr;
    // Set for windows that nobody keeps: the object deletes itself after its
    // window is destroyed.
    bool m_bAutoDelete = false;

protected:
    static LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR idSubclass,
                                         DWORD_PTR refData);

private:
    // Every message of an attached window passes here; no exception leaves.
    // A handler may destroy and so delete the object: nothing of the object
    // is touched after the handler returns.
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void AttachHandle(HWND hwnd);
    void DetachHandle();
    void FinishNcDestroy();

    void* m_pCreateContext = nullptr;
    bool m_bSubclassed = false;
    bool m_bOwnsHandle = false;
};

}  // namespace fw
