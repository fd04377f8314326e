// A receiver of the reader's messages that records them: natively a stand-in
// window, on Windows a real message-only window of the creating thread.
#pragma once

#include <functional>
#include <vector>

#include "fw/MessageSink.h"

struct RecordedMessage {
    UINT message;
    unsigned long long wParam;
    long long lParam;
    bool operator==(const RecordedMessage& o) const
    {
        return message == o.message && wParam == o.wParam && lParam == o.lParam;
    }
};

class MessageRecorder
#ifndef _WIN32
    : public fw::NativeWindow
#endif
{
public:
    MessageRecorder();
    ~MessageRecorder();
    HWND Handle() const { return m_hwnd; }

    std::vector<RecordedMessage> messages;
    std::function<void(const RecordedMessage&)> onMessage;  // runs on the receiving thread

#ifndef _WIN32
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
#endif
    void Record(UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND m_hwnd;
};
