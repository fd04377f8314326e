// The root of everything that takes commands and messages through a message
// map: windows, documents, the application. Portable, so that dispatch and
// command routing can be tested natively.
#pragma once

#include "fw/MessageMap.h"
#include "fw/RuntimeClass.h"

namespace fw {

// Filled instead of calling the handler when only its existence is asked.
struct CmdHandlerInfo {
    CmdTarget* target = nullptr;
    const MsgMapEntry* entry = nullptr;
};

class CmdTarget {
public:
    CmdTarget() = default;
    virtual ~CmdTarget() = default;
    CmdTarget(const CmdTarget&) = delete;
    CmdTarget& operator=(const CmdTarget&) = delete;

    // The command route. code is kCnCommand (or a control's notification
    // code), or kCnUpdateCommandUI with cmdUI set. With info set, a command
    // is not carried out: the handler found is described instead. Returns
    // true when this target (or one it passes the command to) handled it.
    // Overrides pass the command along (frame -> view -> document -> app).
    virtual bool OnCmdMsg(UINT id, int code, CmdUI* cmdUI, CmdHandlerInfo* info);

    // Looks the message up in the map and calls its handler with cracked
    // arguments. WM_COMMAND and WM_NOTIFY are not handled here.
    bool DispatchMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Calls the WM_NOTIFY handler for the control id and code, if any.
    bool DispatchNotify(UINT id, int code, NMHDR* header, LRESULT* result);

    virtual const MsgMap* GetMessageMap() const;

    // The class's run-time record (of the nearest class that declares one).
    static const RuntimeClass* GetThisRuntimeClass();
    virtual const RuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const RuntimeClass* rc) const { return GetRuntimeClass()->IsDerivedFrom(rc); }

protected:
    static const MsgMap* GetThisMessageMap();

    // Calls the handler of a found entry of this object's map.
    bool CallCmdEntry(const MsgMapEntry& entry, UINT id, int code, CmdUI* cmdUI, CmdHandlerInfo* info);
};

}  // namespace fw
