// Message maps: a constant table per class of {message, notification code,
// first id, last id, handler kind, member pointer}, chained to the base
// class's table. The macros below build the tables; CmdTarget walks them.
#pragma once

#include "fw/MsgTypes.h"

namespace fw {

class CmdTarget;
class CmdUI;

// Notification codes of WM_COMMAND entries beyond the controls' own.
constexpr int kCnCommand = 0;           // a menu item, an accelerator or a button
constexpr int kCnUpdateCommandUI = -1;  // a request to enable, check or mark a command

// The handler kinds: each names one member signature and how the message's
// parameters become its arguments.
enum class Sig : unsigned char {
    kEnd = 0,
    kCmd,          // void ()                       a command, or a message without arguments
    kCmdRange,     // void (UINT id)                a range of commands
    kCmdUI,        // void (CmdUI*)                 a command-update request (single or range)
    kNotify,       // void (NMHDR*, LRESULT*)       WM_NOTIFY from a control
    kMessage,      // LRESULT (WPARAM, LPARAM)      any message, raw
    kCreate,       // int (CREATESTRUCTW*)          WM_CREATE: 0, or -1 to refuse
    kSize,         // void (UINT type, int cx, int cy)
    kTimer,        // void (UINT_PTR id)
    kHwndW,        // void (HWND)                   the window in wParam (focus messages)
    kHwndL,        // void (HWND)                   the window in lParam (capture change)
    kHwndPoint,    // void (HWND, POINT)            WM_CONTEXTMENU (screen point; -1,-1 from keyboard)
    kEraseBkgnd,   // BOOL (HDC)
    kMouse,        // void (UINT flags, POINT)      client point
    kMouseWheel,   // BOOL (UINT flags, short delta, POINT) screen point
    kKey,          // void (UINT ch, UINT repeat, UINT flags)
    kSetCursor,    // BOOL (HWND, UINT hitTest, UINT message)
    kScroll,       // void (UINT code, UINT pos, HWND bar)
    kUint,         // UINT ()                       WM_GETDLGCODE
    kShowWindow,   // void (BOOL show, UINT status)
};

// Member pointers of every handler kind are stored as this type and turned
// back into their own type by the dispatcher, which knows the kind.
using Pmsg = void (CmdTarget::*)();

struct MsgMapEntry {
    UINT message;
    int code;  // WM_COMMAND and WM_NOTIFY: the notification code; 0 otherwise
    UINT firstId;
    UINT lastId;
    Sig sig;
    Pmsg pfn;
};

struct MsgMap {
    const MsgMap* (*getBase)();  // null for the root
    const MsgMapEntry* entries;  // ends with Sig::kEnd
};

// The first entry for the message, code and id, searching the class's table
// and then its bases'. Ids are matched only for WM_COMMAND and WM_NOTIFY.
const MsgMapEntry* FindMsgEntry(const MsgMap* map, UINT message, int code, UINT id);

namespace detail {
// Turns a handler of class C with signature Fn into a stored Pmsg. The
// explicit Fn makes a handler of the wrong signature fail to compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wcast-function-type"
template <class C, class Fn>
Pmsg ToPmsg(Fn C::*pfn)
{
    return static_cast<Pmsg>(reinterpret_cast<void (C::*)()>(pfn));
}
#pragma GCC diagnostic pop
}  // namespace detail

}  // namespace fw

// In the class body.
#define FW_DECLARE_MESSAGE_MAP()                      \
protected:                                            \
    static const ::fw::MsgMap* GetThisMessageMap();   \
                                                      \
public:                                               \
    const ::fw::MsgMap* GetMessageMap() const override;

#define FW_BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const ::fw::MsgMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const ::fw::MsgMap* theClass::GetThisMessageMap()                                    \
    {                                                                                    \
        using ThisClass [[maybe_unused]] = theClass;                                     \
        typedef baseClass TheBaseClass;                                                  \
        static const ::fw::MsgMapEntry kEntries[] = {
#define FW_END_MESSAGE_MAP()                                                     \
    { 0, 0, 0, 0, ::fw::Sig::kEnd, nullptr }                                     \
    }                                                                            \
    ;                                                                            \
    static const ::fw::MsgMap kMap = { &TheBaseClass::GetThisMessageMap, kEntries }; \
    return &kMap;                                                                \
    }

#define FW_MAP_ENTRY_(msg, code, first, last, sig, Fn, pfn) \
    { (msg), (code), static_cast<UINT>(first), static_cast<UINT>(last), ::fw::Sig::sig, ::fw::detail::ToPmsg<ThisClass, Fn>(pfn) },

// Commands and their update requests.
#define FW_ON_COMMAND(id, pfn) FW_MAP_ENTRY_(WM_COMMAND, ::fw::kCnCommand, id, id, kCmd, void(), pfn)
#define FW_ON_COMMAND_RANGE(first, last, pfn) FW_MAP_ENTRY_(WM_COMMAND, ::fw::kCnCommand, first, last, kCmdRange, void(UINT), pfn)
#define FW_ON_UPDATE_COMMAND_UI(id, pfn) FW_MAP_ENTRY_(WM_COMMAND, ::fw::kCnUpdateCommandUI, id, id, kCmdUI, void(::fw::CmdUI*), pfn)
#define FW_ON_UPDATE_COMMAND_UI_RANGE(first, last, pfn) \
    FW_MAP_ENTRY_(WM_COMMAND, ::fw::kCnUpdateCommandUI, first, last, kCmdUI, void(::fw::CmdUI*), pfn)
// A control's WM_COMMAND notification (BN_CLICKED, EN_CHANGE, ...).
#define FW_ON_CONTROL(code, id, pfn) FW_MAP_ENTRY_(WM_COMMAND, code, id, id, kCmd, void(), pfn)
#define FW_ON_BN_CLICKED(id, pfn) FW_ON_CONTROL(0, id, pfn)
#define FW_ON_NOTIFY(code, id, pfn) FW_MAP_ENTRY_(WM_NOTIFY, static_cast<int>(code), id, id, kNotify, void(NMHDR*, LRESULT*), pfn)
#define FW_ON_NOTIFY_RANGE(code, first, last, pfn) \
    FW_MAP_ENTRY_(WM_NOTIFY, static_cast<int>(code), first, last, kNotify, void(NMHDR*, LRESULT*), pfn)

// Any message, raw: LRESULT OnX(WPARAM, LPARAM).
#define FW_ON_MESSAGE(msg, pfn) FW_MAP_ENTRY_(msg, 0, 0, 0, kMessage, LRESULT(WPARAM, LPARAM), pfn)

// Window messages with cracked arguments; the handler has the usual name.
#define FW_ON_WM_CREATE() FW_MAP_ENTRY_(WM_CREATE, 0, 0, 0, kCreate, int(CREATESTRUCTW*), &ThisClass::OnCreate)
#define FW_ON_WM_DESTROY() FW_MAP_ENTRY_(WM_DESTROY, 0, 0, 0, kCmd, void(), &ThisClass::OnDestroy)
#define FW_ON_WM_CLOSE() FW_MAP_ENTRY_(WM_CLOSE, 0, 0, 0, kCmd, void(), &ThisClass::OnClose)
#define FW_ON_WM_PAINT() FW_MAP_ENTRY_(WM_PAINT, 0, 0, 0, kCmd, void(), &ThisClass::OnPaint)
#define FW_ON_WM_SIZE() FW_MAP_ENTRY_(WM_SIZE, 0, 0, 0, kSize, void(UINT, int, int), &ThisClass::OnSize)
#define FW_ON_WM_TIMER() FW_MAP_ENTRY_(WM_TIMER, 0, 0, 0, kTimer, void(UINT_PTR), &ThisClass::OnTimer)
#define FW_ON_WM_SETFOCUS() FW_MAP_ENTRY_(WM_SETFOCUS, 0, 0, 0, kHwndW, void(HWND), &ThisClass::OnSetFocus)
#define FW_ON_WM_KILLFOCUS() FW_MAP_ENTRY_(WM_KILLFOCUS, 0, 0, 0, kHwndW, void(HWND), &ThisClass::OnKillFocus)
#define FW_ON_WM_CAPTURECHANGED() FW_MAP_ENTRY_(WM_CAPTURECHANGED, 0, 0, 0, kHwndL, void(HWND), &ThisClass::OnCaptureChanged)
#define FW_ON_WM_CONTEXTMENU() FW_MAP_ENTRY_(WM_CONTEXTMENU, 0, 0, 0, kHwndPoint, void(HWND, POINT), &ThisClass::OnContextMenu)
#define FW_ON_WM_ERASEBKGND() FW_MAP_ENTRY_(WM_ERASEBKGND, 0, 0, 0, kEraseBkgnd, BOOL(HDC), &ThisClass::OnEraseBkgnd)
#define FW_ON_WM_MOUSEMOVE() FW_MAP_ENTRY_(WM_MOUSEMOVE, 0, 0, 0, kMouse, void(UINT, POINT), &ThisClass::OnMouseMove)
#define FW_ON_WM_LBUTTONDOWN() FW_MAP_ENTRY_(WM_LBUTTONDOWN, 0, 0, 0, kMouse, void(UINT, POINT), &ThisClass::OnLButtonDown)
#define FW_ON_WM_LBUTTONUP() FW_MAP_ENTRY_(WM_LBUTTONUP, 0, 0, 0, kMouse, void(UINT, POINT), &ThisClass::OnLButtonUp)
#define FW_ON_WM_LBUTTONDBLCLK() FW_MAP_ENTRY_(WM_LBUTTONDBLCLK, 0, 0, 0, kMouse, void(UINT, POINT), &ThisClass::OnLButtonDblClk)
#define FW_ON_WM_RBUTTONDOWN() FW_MAP_ENTRY_(WM_RBUTTONDOWN, 0, 0, 0, kMouse, void(UINT, POINT), &ThisClass::OnRButtonDown)
#define FW_ON_WM_RBUTTONUP() FW_MAP_ENTRY_(WM_RBUTTONUP, 0, 0, 0, kMouse, void(UINT, POINT), &ThisClass::OnRButtonUp)
#define FW_ON_WM_MOUSEWHEEL() FW_MAP_ENTRY_(WM_MOUSEWHEEL, 0, 0, 0, kMouseWheel, BOOL(UINT, short, POINT), &ThisClass::OnMouseWheel)
#define FW_ON_WM_MOUSELEAVE() FW_MAP_ENTRY_(WM_MOUSELEAVE, 0, 0, 0, kCmd, void(), &ThisClass::OnMouseLeave)
#define FW_ON_WM_KEYDOWN() FW_MAP_ENTRY_(WM_KEYDOWN, 0, 0, 0, kKey, void(UINT, UINT, UINT), &ThisClass::OnKeyDown)
#define FW_ON_WM_KEYUP() FW_MAP_ENTRY_(WM_KEYUP, 0, 0, 0, kKey, void(UINT, UINT, UINT), &ThisClass::OnKeyUp)
#define FW_ON_WM_CHAR() FW_MAP_ENTRY_(WM_CHAR, 0, 0, 0, kKey, void(UINT, UINT, UINT), &ThisClass::OnChar)
#define FW_ON_WM_SETCURSOR() FW_MAP_ENTRY_(WM_SETCURSOR, 0, 0, 0, kSetCursor, BOOL(HWND, UINT, UINT), &ThisClass::OnSetCursor)
#define FW_ON_WM_HSCROLL() FW_MAP_ENTRY_(WM_HSCROLL, 0, 0, 0, kScroll, void(UINT, UINT, HWND), &ThisClass::OnHScroll)
#define FW_ON_WM_VSCROLL() FW_MAP_ENTRY_(WM_VSCROLL, 0, 0, 0, kScroll, void(UINT, UINT, HWND), &ThisClass::OnVScroll)
#define FW_ON_WM_GETDLGCODE() FW_MAP_ENTRY_(WM_GETDLGCODE, 0, 0, 0, kUint, UINT(), &ThisClass::OnGetDlgCode)
#define FW_ON_WM_SHOWWINDOW() FW_MAP_ENTRY_(WM_SHOWWINDOW, 0, 0, 0, kShowWindow, void(BOOL, UINT), &ThisClass::OnShowWindow)
