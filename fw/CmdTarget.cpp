/*
 * Dispatches messages and commands through static entry tables, each chained to its base class's
 * table. FindMsgEntry walks from the most-derived table to the root and returns the first entry
 * whose message and code match, also checking the id range for WM_COMMAND and WM_NOTIFY. OnCmdMsg
 * and DispatchNotify handle those two messages. DispatchMapMessage handles all others, casting the
 * stored member pointer back to the signature that the entry's sig names and unpacking wParam and
 * lParam for it.
 */
#include "fw/CmdTarget.h"

#include "fw/CmdUI.h"

#include <cstdint>

namespace fw {

namespace {

unsigned LowWord(std::uintptr_t v) { return static_cast<unsigned>(v & 0xFFFF); }
unsigned HighWord(std::uintptr_t v) { return static_cast<unsigned>((v >> 16) & 0xFFFF); }

POINT PointOf(LPARAM lParam)
{
    POINT pt;
    // Each half is a signed 16-bit value: a low word of 0xFFF6 gives x = -10.
    pt.x = static_cast<short>(LowWord(static_cast<std::uintptr_t>(lParam)));
    pt.y = static_cast<short>(HighWord(static_cast<std::uintptr_t>(lParam)));
    return pt;
}

// Back to the signature that the entry's kind names (see detail::ToPmsg).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wcast-function-type"
template <class Fn>
Fn As(Pmsg pfn)
{
    // Each caller must name the same signature the entry's sig was registered with, since the call
    // goes through the cast type.
    return reinterpret_cast<Fn>(pfn);
}
#pragma GCC diagnostic pop

bool IdMatters(UINT message)
{
    // Only these two are matched by id; for every other message the entry's id range is ignored.
    return message == WM_COMMAND || message == WM_NOTIFY;
}

}  // namespace

const MsgMapEntry* FindMsgEntry(const MsgMap* map, UINT message, int code, UINT id)
{
    const bool byId = IdMatters(message);
    // Derived tables come first, so a derived class's entry hides its base's for the same message
    // and code; a map without getBase ends the walk.
    for (; map; map = map->getBase ? map->getBase() : nullptr) {
        // Each entries array must end with a Sig::kEnd entry, which stops the scan.
        for (const MsgMapEntry* e = map->entries; e->sig != Sig::kEnd; ++e) {
            if (e->message != message || e->code != code)
                continue;
            // The range is inclusive: firstId 100 and lastId 105 match ids 100 through 105.
            if (byId && (id < e->firstId || id > e->lastId))
                continue;
            return e;
        }
    }
    return nullptr;
}

CmdTarget* RuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool RuntimeClass::IsDerivedFrom(const RuntimeClass* base) const
{
    // A class counts as derived from itself, because this is checked before any base.
    for (const RuntimeClass* rc = this; rc; rc = rc->m_pfnGetBaseClass ? rc->m_pfnGetBaseClass() : nullptr) {
        if (rc == base)
            return true;
    }
    return false;
}

const RuntimeClass* CmdTarget::GetThisRuntimeClass()
{
    // The root has no factory and no base, so CreateObject returns null for it and IsDerivedFrom
    // stops here.
    static const RuntimeClass kClass = {"CmdTarget", 0xFFFF, nullptr, nullptr};
    return &kClass;
}

const RuntimeClass* CmdTarget::GetRuntimeClass() const
{
    return GetThisRuntimeClass();
}

const MsgMap* CmdTarget::GetThisMessageMap()
{
    // A lone end marker: the root handles nothing, so a search that reaches it finds no entry
    // here.
    static const MsgMapEntry kEntries[] = {{0, 0, 0, 0, Sig::kEnd, nullptr}};
    static const MsgMap kMap = {nullptr, kEntries};
    return &kMap;
}

const MsgMap* CmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

bool CmdTarget::OnCmdMsg(UINT id, int code, CmdUI* cmdUI, CmdHandlerInfo* info)
{
    const MsgMapEntry* entry = FindMsgEntry(GetMessageMap(), WM_COMMAND, code, id);
    if (!entry)
        return false;
    return CallCmdEntry(*entry, id, code, cmdUI, info);
}

bool CmdTarget::CallCmdEntry(const MsgMapEntry& entry, UINT id, int code, CmdUI* cmdUI, CmdHandlerInfo* info)
{
    // With info given, the handler is only located, not called, and true reports that one exists.
    if (info) {
        info->target = this;
        info->entry = &entry;
        return true;
    }
    if (code == kCnUpdateCommandUI) {
        // An update request is answered only by a kCmdUI entry and only with a CmdUI to fill;
        // otherwise it stays unhandled.
        if (!cmdUI || entry.sig != Sig::kCmdUI)
            return false;
        (this->*As<void (CmdTarget::*)(CmdUI*)>(entry.pfn))(cmdUI);
        return true;
    }
    switch (entry.sig) {
    case Sig::kCmd:
        (this->*entry.pfn)();
        return true;
    // A range handler receives the id, so one handler can serve many commands.
    case Sig::kCmdRange:
        (this->*As<void (CmdTarget::*)(UINT)>(entry.pfn))(id);
        return true;
    default:
        return false;
    }
}

bool CmdTarget::DispatchNotify(UINT id, int code, NMHDR* header, LRESULT* result)
{
    const MsgMapEntry* entry = FindMsgEntry(GetMessageMap(), WM_NOTIFY, code, id);
    if (!entry || entry->sig != Sig::kNotify)
        return false;
    // A caller without a result slot still gives the handler somewhere to write.
    LRESULT local = 0;
    (this->*As<void (CmdTarget::*)(NMHDR*, LRESULT*)>(entry->pfn))(header, result ? result : &local);
    return true;
}

bool CmdTarget::DispatchMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Commands and notifications are refused here because they go through OnCmdMsg and
    // DispatchNotify.
    if (IdMatters(message))
        return false;
    const MsgMapEntry* entry = FindMsgEntry(GetMessageMap(), message, 0, 0);
    if (!entry)
        return false;
    const Pmsg pfn = entry->pfn;
    LRESULT r = 0;
    switch (entry->sig) {
    case Sig::kCmd:
        (this->*pfn)();
        break;
    case Sig::kMessage:
        r = (this->*As<LRESULT (CmdTarget::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    case Sig::kCreate:
        r = (this->*As<int (CmdTarget::*)(CREATESTRUCTW*)>(pfn))(reinterpret_cast<CREATESTRUCTW*>(lParam));
        break;
    // Width is the low word and height the high word: lParam 0x00C80190 gives cx 400 and cy 200.
    case Sig::kSize:
        (this->*As<void (CmdTarget::*)(UINT, int, int)>(pfn))(
            static_cast<UINT>(wParam), static_cast<int>(LowWord(static_cast<std::uintptr_t>(lParam))),
            static_cast<int>(HighWord(static_cast<std::uintptr_t>(lParam))));
        break;
    case Sig::kTimer:
        (this->*As<void (CmdTarget::*)(UINT_PTR)>(pfn))(static_cast<UINT_PTR>(wParam));
        break;
    case Sig::kHwndW:
        (this->*As<void (CmdTarget::*)(HWND)>(pfn))(reinterpret_cast<HWND>(wParam));
        break;
    case Sig::kHwndL:
        (this->*As<void (CmdTarget::*)(HWND)>(pfn))(reinterpret_cast<HWND>(lParam));
        break;
    case Sig::kHwndPoint:
        (this->*As<void (CmdTarget::*)(HWND, POINT)>(pfn))(reinterpret_cast<HWND>(wParam), PointOf(lParam));
        break;
    case Sig::kEraseBkgnd:
        r = (this->*As<BOOL (CmdTarget::*)(HDC)>(pfn))(reinterpret_cast<HDC>(wParam));
        break;
    case Sig::kMouse:
        (this->*As<void (CmdTarget::*)(UINT, POINT)>(pfn))(static_cast<UINT>(wParam), PointOf(lParam));
        break;
    case Sig::kMouseWheel:
        // The low word is the key state and the high word the signed wheel delta: 0xFF88 becomes
        // -120.
        r = (this->*As<BOOL (CmdTarget::*)(UINT, short, POINT)>(pfn))(
            LowWord(wParam), static_cast<short>(HighWord(wParam)), PointOf(lParam));
        break;
    case Sig::kKey:
        (this->*As<void (CmdTarget::*)(UINT, UINT, UINT)>(pfn))(
            static_cast<UINT>(wParam), LowWord(static_cast<std::uintptr_t>(lParam)),
            HighWord(static_cast<std::uintptr_t>(lParam)));
        break;
    case Sig::kSetCursor:
        r = (this->*As<BOOL (CmdTarget::*)(HWND, UINT, UINT)>(pfn))(
            reinterpret_cast<HWND>(wParam), LowWord(static_cast<std::uintptr_t>(lParam)),
            HighWord(static_cast<std::uintptr_t>(lParam)));
        break;
    case Sig::kScroll:
        (this->*As<void (CmdTarget::*)(UINT, UINT, HWND)>(pfn))(LowWord(wParam), HighWord(wParam),
                                                                reinterpret_cast<HWND>(lParam));
        break;
    case Sig::kUint:
        r = static_cast<LRESULT>((this->*As<UINT (CmdTarget::*)()>(pfn))());
        break;
    case Sig::kShowWindow:
        (this->*As<void (CmdTarget::*)(BOOL, UINT)>(pfn))(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        break;
    // An unknown signature reports unhandled and leaves result untouched.
    default:
        return false;
    }
    // Handlers without a return value leave r at 0, which is what the caller receives.
    if (result)
        *result = r;
    return true;
}

}  // namespace fw
