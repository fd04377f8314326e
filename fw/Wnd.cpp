/*
 * Binds C++ window objects to Win32 windows. A process-wide map under a mutex links each HWND to
 * its Wnd. Windows of classes registered here are attached at WM_NCCREATE through the thread's
 * t_creating pointer, and windows of other classes are attached afterwards by comctl32
 * subclassing. Both window procedures end in Dispatch, which records the current message for
 * Default, catches any exception escaping WindowProc, and after WM_NCDESTROY detaches the object
 * and calls PostNcDestroy, which deletes it when m_bAutoDelete is set.
 */
#include "fw/Wnd.h"

#include <commctrl.h>

#include <cstdio>
#include <exception>
#include <mutex>
#include <set>
#include <unordered_map>

namespace fw {

namespace {

constexpr UINT_PTR kSubclassId = 0x46570001;  // "FW" and one: our one subclass per window

std::mutex& MapMutex()
{
    static std::mutex m;
    return m;
}

// Function-local statics are built on first use, so the map exists whatever the order in which
// static objects of other files are constructed.
std::unordered_map<HWND, Wnd*>& HandleMap()
{
    static std::unordered_map<HWND, Wnd*> map;
    return map;
}

// The object whose CreateWindowExW runs on this thread: WM_NCCREATE attaches
// only the object that asked, never a stranger's lpCreateParams.
thread_local Wnd* t_creating = nullptr;

// The message being handled on this thread, for Default(). Kept outside the
// object because a handler may delete it.
struct CurrentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
thread_local CurrentMessage t_current;

void ReportEscapedException(const char* what, UINT message)
{
    char text[256];
    std::snprintf(text, sizeof text, "fw: exception in window procedure (message 0x%04X): %s\n", message,
                  what ? what : "unknown");
    ::OutputDebugStringA(text);
}

LRESULT ResultAfterFailure(UINT message)
{
    // A failed creation handler refuses the window; anything else counts as handled.
    if (message == WM_CREATE)
        return -1;
    return 0;
}

bool IsOurClass(const wchar_t* className, WNDPROC ours)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    // Looks in this module's classes first and then in the system classes. A name found in neither
    // is not ours.
    if (!::GetClassInfoExW(::GetModuleHandleW(nullptr), className, &wc) &&
        !::GetClassInfoExW(nullptr, className, &wc))
        return false;
    return wc.lpfnWndProc == ours;
}

}  // namespace

FW_BEGIN_MESSAGE_MAP(Wnd, CmdTarget)
FW_END_MESSAGE_MAP()

Wnd::Wnd() = default;

Wnd::~Wnd()
{
    // An object that was never created, or is already detached, has nothing to tear down.
    if (!m_hWnd)
        return;
    // No self-deletion while being destroyed by our owner.
    m_bAutoDelete = false;
    // An owned window is destroyed here. Its WM_NCDESTROY detaches this object, and since
    // auto-delete is now off, the object is not deleted a second time. Windows the object does not
    // own are only detached.
    if (m_bOwnsHandle)
        ::DestroyWindow(m_hWnd);
    if (m_hWnd)
        Detach();
}

Wnd* Wnd::FromHandle(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    std::lock_guard<std::mutex> lock(MapMutex());
    auto it = HandleMap().find(hwnd);
    return it == HandleMap().end() ? nullptr : it->second;
}

void Wnd::AttachHandle(HWND hwnd)
{
    m_hWnd = hwnd;
    std::lock_guard<std::mutex> lock(MapMutex());
    HandleMap()[hwnd] = this;
}

void Wnd::DetachHandle()
{
    if (!m_hWnd)
        return;
    {
        std::lock_guard<std::mutex> lock(MapMutex());
        auto it = HandleMap().find(m_hWnd);
        // The entry is erased only if it still names this object, so a stale Wnd never removes a
        // newer object attached to a reused handle.
        if (it != HandleMap().end() && it->second == this)
            HandleMap().erase(it);
    }
    m_hWnd = nullptr;
}

bool Wnd::RegisterClass(const wchar_t* className, UINT style, HCURSOR cursor, HBRUSH background, HICON icon,
                        HICON smallIcon)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    // A class already registered in this module is usable only if it runs StaticWndProc.
    if (::GetClassInfoExW(::GetModuleHandleW(nullptr), className, &wc))
        return wc.lpfnWndProc == &Wnd::StaticWndProc;
    wc = {};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = &Wnd::StaticWndProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = cursor ? cursor : ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.hIconSm = smallIcon;
    wc.lpszClassName = className;
    if (::RegisterClassExW(&wc))
        return true;
    // A class registered by another thread between the lookup and this call also counts as
    // success.
    return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

const wchar_t* Wnd::RegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon)
{
    static std::mutex namesMutex;
    static std::set<std::wstring> names;
    wchar_t name[96];
    // The name encodes every attribute, so equal requests share one class and requests that differ
    // each get their own.
    std::swprintf(name, sizeof name / sizeof name[0], L"Fw:%x:%p:%p:%p", style, static_cast<void*>(cursor),
                  static_cast<void*>(background), static_cast<void*>(icon));
    std::lock_guard<std::mutex> lock(namesMutex);
    // The set keeps each name's storage fixed for the life of the process, so the returned pointer
    // stays valid after later insertions.
    const std::wstring& stored = *names.insert(name).first;
    if (!RegisterClass(stored.c_str(), style, cursor, background, icon))
        return nullptr;
    return stored.c_str();
}

bool Wnd::PreCreateWindow(CREATESTRUCTW&)
{
    return true;
}

bool Wnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                   int cx, int cy, HWND parent, HMENU menuOrId, void* createContext)
{
    if (m_hWnd)
        return false;
    CREATESTRUCTW cs = {};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = style;
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.hwndParent = parent;
    cs.hMenu = menuOrId;
    cs.hInstance = ::GetModuleHandleW(nullptr);
    cs.lpCreateParams = this;
    // Every failed creation ends in PostNcDestroy, so that a window object
    // that nobody keeps is gone whichever way the creation failed.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return false;
    }
    m_pCreateContext = createContext;
    // For a class not run by StaticWndProc, the window is created first and subclassed afterwards,
    // so messages sent during its creation reach no handler here.
    const bool ours = cs.lpszClass && IsOurClass(cs.lpszClass, &Wnd::StaticWndProc);
    Wnd* const previous = t_creating;
    // The outer value is saved and put back afterwards, so a CreateEx nested inside another
    // window's creation leaves the outer creation's state intact.
    t_creating = ours ? this : nullptr;
    HWND hwnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, this);
    // StaticWndProc clears t_creating when it attaches this object at WM_NCCREATE, so a changed
    // value shows the object was attached.
    const bool attached = ours && t_creating != this;
    t_creating = previous;
    if (!hwnd) {
        // Once attached, the refused window has run WM_NCDESTROY, which
        // detached (and perhaps deleted) this object: touch nothing then.
        if (!attached) {
            m_pCreateContext = nullptr;
            PostNcDestroy();
        }
        return false;
    }
    m_pCreateContext = nullptr;
    if (!ours && !SubclassWindow(hwnd)) {
        ::DestroyWindow(hwnd);
        PostNcDestroy();
        return false;
    }
    // Only a window created here is owned, and the destructor destroys only owned windows.
    m_bOwnsHandle = true;
    return true;
}

bool Wnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
                   const RECT& rect, Wnd* parent, UINT id, void* createContext)
{
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), createContext);
}

bool Wnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, Wnd* parent,
                 UINT id, void* createContext)
{
    return CreateEx(0, className, windowName, style, rect, parent, id, createContext);
}

bool Wnd::SubclassWindow(HWND hwnd)
{
    // Refuses when this object already holds a window, when the handle is null, or when another
    // object already wraps that handle.
    if (m_hWnd || !hwnd || FromHandle(hwnd))
        return false;
    if (!::SetWindowSubclass(hwnd, &Wnd::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    m_bSubclassed = true;
    m_bOwnsHandle = false;
    AttachHandle(hwnd);
    return true;
}

bool Wnd::SubclassDlgItem(UINT id, Wnd* parent)
{
    return parent && SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND Wnd::Detach()
{
    HWND hwnd = m_hWnd;
    if (!hwnd)
        return nullptr;
    if (m_bSubclassed)
        ::RemoveWindowSubclass(hwnd, &Wnd::SubclassProc, kSubclassId);
    m_bSubclassed = false;
    m_bOwnsHandle = false;
    DetachHandle();
    return hwnd;
}

LRESULT CALLBACK Wnd::StaticWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Wnd* wnd = FromHandle(hwnd);
    // At WM_NCCREATE the handle is not yet in the map, so the object comes from t_creating. The
    // lpCreateParams check makes sure the message belongs to the creation this thread started.
    if (!wnd && message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        if (cs && cs->lpCreateParams && cs->lpCreateParams == t_creating) {
            wnd = t_creating;
            t_creating = nullptr;  // child windows created in handlers are not this one
            wnd->AttachHandle(hwnd);
        }
    }
    // Messages before WM_NCCREATE (WM_GETMINMAXINFO) and windows of our class
    // created by someone else get the default processing.
    if (!wnd)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    return wnd->Dispatch(message, wParam, lParam);
}

LRESULT CALLBACK Wnd::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR refData)
{
    Wnd* wnd = reinterpret_cast<Wnd*>(refData);
    // A stale reference, left after the object was detached from this handle, passes the message
    // on unhandled.
    if (!wnd || wnd->m_hWnd != hwnd)
        return ::DefSubclassProc(hwnd, message, wParam, lParam);
    return wnd->Dispatch(message, wParam, lParam);
}

LRESULT Wnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The previous message is saved and restored, so a message sent to the window while a handler
    // runs still leaves Default right for the outer handler.
    const CurrentMessage saved = t_current;
    t_current = {message, wParam, lParam};
    LRESULT result = 0;
    try {
        result = WindowProc(message, wParam, lParam);
    } catch (const std::exception& e) {
        ReportEscapedException(e.what(), message);
        result = ResultAfterFailure(message);
    } catch (...) {
        ReportEscapedException(nullptr, message);
        result = ResultAfterFailure(message);
    }
    t_current = saved;
    // FinishNcDestroy runs after t_current is restored, and only the local result is used
    // afterwards, since the object may have been deleted.
    if (message == WM_NCDESTROY)
        FinishNcDestroy();  // may delete this
    return result;
}

void Wnd::FinishNcDestroy()
{
    m_pCreateContext = nullptr;
    if (m_bSubclassed)
        ::RemoveWindowSubclass(m_hWnd, &Wnd::SubclassProc, kSubclassId);
    m_bSubclassed = false;
    m_bOwnsHandle = false;
    DetachHandle();
    try {
        PostNcDestroy();
    } catch (...) {
        ReportEscapedException(nullptr, WM_NCDESTROY);
    }
}

void Wnd::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

LRESULT Wnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT Wnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed window hands unhandled messages to its original procedure through
    // DefSubclassProc.
    if (m_bSubclassed)
        return ::DefSubclassProc(m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT Wnd::Default()
{
    // Uses the message Dispatch recorded for this thread, so it is meaningful only while a handler
    // is running.
    return DefWindowProc(t_current.message, t_current.wParam, t_current.lParam);
}

bool Wnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return false;
        *result = 0;
        return true;
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, result);
    return DispatchMapMessage(message, wParam, lParam, result);
}

bool Wnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // lParam 0 marks a menu item or an accelerator. A control's notification carries the control's
    // handle instead, and its code in HIWORD(wParam).
    if (lParam == 0) {
        // A menu item or an accelerator: a disabled command (no handler on
        // the route, or disabled by its update handler) is not carried out.
        CmdUI state(id);
        state.DoUpdate(this, true);
        if (!state.m_bEnabled)
            return true;
        return OnCmdMsg(id, kCnCommand, nullptr, nullptr);
    }
    return OnCmdMsg(id, static_cast<int>(HIWORD(wParam)), nullptr, nullptr);
}

bool Wnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return false;
    return DispatchNotify(static_cast<UINT>(header->idFrom), static_cast<int>(header->code), header, result);
}

bool Wnd::PreTranslateMessage(MSG*)
{
    return false;
}

BOOL Wnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

std::wstring Wnd::GetWindowText() const
{
    const int length = ::GetWindowTextLengthW(m_hWnd);
    if (length <= 0)
        return std::wstring();
    // One extra character leaves room for the terminator that GetWindowTextW writes. The result is
    // then cut to the count actually copied, which may be shorter if the text changed in between.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int got = ::GetWindowTextW(m_hWnd, &text[0], length + 1);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

BOOL Wnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    const DWORD style = GetStyle();
    const DWORD changed = (style & ~remove) | add;
    // Returns FALSE and touches nothing when the new style equals the current one, for example
    // when removing WS_BORDER from a window that lacks it.
    if (changed == style)
        return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
    if (swpFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    return TRUE;
}

BOOL Wnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags)
{
    const DWORD style = GetExStyle();
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(changed));
    if (swpFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    return TRUE;
}

void Wnd::CenterWindow(HWND alternateOwner)
{
    // Centers on the owner, or on the desktop work area when there is no owner. For example, a
    // 400-pixel-wide window over an owner spanning x 100 to 900 gets its left edge at 100 + (800 -
    // 400) / 2 = 300.
    HWND owner = alternateOwner ? alternateOwner : ::GetWindow(m_hWnd, GW_OWNER);
    RECT area;
    if (owner) {
        ::GetWindowRect(owner, &area);
    } else {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    }
    RECT r;
    ::GetWindowRect(m_hWnd, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    ::SetWindowPos(m_hWnd, nullptr, area.left + (area.right - area.left - w) / 2,
                   area.top + (area.bottom - area.top - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace fw
