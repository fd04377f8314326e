/*
 * Each worker call goes through a Call guard, which copies the host pointer under the mutex and
 * counts the call. Detach therefore stops new calls, while InHostCall reports those still running.
 * Once detached, calls return empty defaults, and readers handed to ReplaceReader are kept here by
 * AdoptReader. Each such reader is deleted on the next replacement or by the destructor.
 */
#include "frame/ScanHostLink.h"

#include "nk2/NK2Reader.h"

CScanHostLink::~CScanHostLink()
{
    delete m_reader;
}

CScanHostLink::Call::Call(CScanHostLink& link) : m_link(link)
{
    std::lock_guard<std::mutex> lock(link.m_mutex);
    m_host = link.m_host;
    // Only calls that got a host are counted, so only those are uncounted when the guard ends.
    if (m_host)
        ++link.m_calls;
}

CScanHostLink::Call::~Call()
{
    // A call made after the detach was never counted, so there is nothing to undo.
    if (!m_host)
        return;
    std::lock_guard<std::mutex> lock(m_link.m_mutex);
    --m_link.m_calls;
}

void CScanHostLink::Detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_host = nullptr;
}

bool CScanHostLink::InHostCall() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls > 0;
}

void CScanHostLink::AdoptReader(CNK2Reader* reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Handing over the reader already held must not delete it.
    if (reader != m_reader)
        delete m_reader;
    m_reader = reader;
}

std::u16string CScanHostLink::ChosenPath()
{
    const Call host(*this);
    return host ? host->ChosenPath() : std::u16string();
}

void CScanHostLink::ReplaceReader(CNK2Reader* reader)
{
    {
        const Call host(*this);
        if (host) {
            host->ReplaceReader(reader);
            return;
        }
    }
    // Only reached once detached: the reader stays here instead of going to the host.
    AdoptReader(reader);
}

HWND CScanHostLink::NotifyWindow()
{
    const Call host(*this);
    return host ? host->NotifyWindow() : nullptr;
}

void CScanHostLink::Notify(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Within the call: the window is not detached from under the send.
    if (const Call host{*this})
        host->Notify(message, wParam, lParam);
}

void CScanHostLink::LogLine(const std::u16string& line)
{
    if (const Call host{*this})
        host->LogLine(line);
}

void CScanHostLink::ShowCaption(const std::u16string& text)
{
    if (const Call host{*this})
        host->ShowCaption(text);
}

void CScanHostLink::StopProgressTimer()
{
    if (const Call host{*this})
        host->StopProgressTimer();
}

void CScanHostLink::AddGridRow(const ColumnTexts& texts)
{
    if (const Call host{*this})
        host->AddGridRow(texts);
}

int CScanHostLink::GridRowCount()
{
    const Call host(*this);
    return host ? host->GridRowCount() : 0;
}

void CScanHostLink::ShowNotice(const std::u16string& text)
{
    if (const Call host{*this})
        host->ShowNotice(text);
}

void CScanHostLink::HideProgress()
{
    if (const Call host{*this})
        host->HideProgress();
}
