// What the scan worker needs of the main window. The main window carries
// each of these out on its user-interface thread.
#pragma once

#include <string>

#include "frame/RowToColumnTexts.h"
#include "fw/MessageSink.h"
#include "fw/Platform.h"

class CNK2Reader;

class IScanHost {
public:
    virtual ~IScanHost() = default;

    virtual std::u16string ChosenPath() = 0;
    // Deletes the previous reader and keeps the new one (owned by the host).
    virtual void ReplaceReader(CNK2Reader* reader) = 0;
    // The window that receives progress messages and owns the notice.
    virtual HWND NotifyWindow() = 0;
    // Sends a progress message to that window and waits for its handling.
    virtual void Notify(UINT message, WPARAM wParam, LPARAM lParam)
    {
        fw::SendTo(NotifyWindow(), message, wParam, lParam);
    }
    virtual void LogLine(const std::u16string& line) = 0;
    virtual void ShowCaption(const std::u16string& text) = 0;
    virtual void StopProgressTimer() = 0;
    // One grid row: an entry without a value leaves its cell empty.
    virtual void AddGridRow(const ColumnTexts& texts) = 0;
    virtual int GridRowCount() = 0;
    // Modal notice owned by the main window; returns when it is closed.
    virtual void ShowNotice(const std::u16string& text) = 0;
    virtual void HideProgress() = 0;
};
