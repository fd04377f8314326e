// Stands between the scan worker and the main window, so that the window can
// go while its worker runs on: once detached, nothing the worker asks reaches
// the window, and the reader the worker still reads is kept here.
#pragma once

#include <mutex>

#include "frame/ScanHost.h"

class CScanHostLink : public IScanHost {
public:
    explicit CScanHostLink(IScanHost& host) : m_host(&host) {}
    // Deletes the reader it was left (the worker has returned by then).
    ~CScanHostLink() override;
    CScanHostLink(const CScanHostLink&) = delete;
    CScanHostLink& operator=(const CScanHostLink&) = delete;

    // The window's side. No later call reaches the host; calls already in it
    // go on, and the host stays until InHostCall() says they have returned.
    void Detach();
    bool InHostCall() const;
    // Takes over the host's reader, which the worker may still read; the
    // worker's next ReplaceReader deletes it as it would the host's.
    void AdoptReader(CNK2Reader* reader);

    // The worker's side: forwarded while attached; afterwards the texts go
    // nowhere, the path is empty and the grid counts no row.
    std::u16string ChosenPath() override;
    void ReplaceReader(CNK2Reader* reader) override;
    HWND NotifyWindow() override;
    void Notify(UINT message, WPARAM wParam, LPARAM lParam) override;
    void LogLine(const std::u16string& line) override;
    void ShowCaption(const std::u16string& text) override;
    void StopProgressTimer() override;
    void AddGridRow(const ColumnTexts& texts) override;
    int GridRowCount() override;
    void ShowNotice(const std::u16string& text) override;
    void HideProgress() override;

private:
    // Holds the host for one call, or null once detached.
    class Call {
    public:
        explicit Call(CScanHostLink& link);
        ~Call();
        IScanHost* operator->() const { return m_host; }
        explicit operator bool() const { return m_host != nullptr; }

    private:
        CScanHostLink& m_link;
        IScanHost* m_host;
    };

    mutable std::mutex m_mutex;
    IScanHost* m_host;
    int m_calls = 0;
    CNK2Reader* m_reader = nullptr;  // adopted, or replaced after the detach
};
