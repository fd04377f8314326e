/*
 * Records each message it receives into messages and then hands it to onMessage, in two builds. On
 * Windows, a message-only window holds the recorder's pointer in its user data. That pointer is
 * set at WM_NCCREATE from the create parameter. The window procedure records each message at or
 * above WM_USER and answers 1. Natively, the NativeWindow base delivers messages to OnMessage,
 * which does the same.
 */
#include "support/MessageRecorder.h"

#ifdef _WIN32

namespace {

LRESULT CALLBACK RecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    } else if (message >= WM_USER) {
        auto* self = reinterpret_cast<MessageRecorder*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self) {
            self->Record(message, wParam, lParam);
            return 1;
        }
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

const wchar_t kClassName[] = L"NestorelTestRecorder";

}  // namespace

MessageRecorder::MessageRecorder()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = RecorderProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    ::RegisterClassW(&wc);  // fails harmlessly when registered already
    // Passing this as the create parameter is what lets RecorderProc find the object. The window
    // belongs to the creating thread, so messages sent from another thread wait until this thread
    // processes messages.
    m_hwnd = ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, this);
}

MessageRecorder::~MessageRecorder()
{
    if (m_hwnd)
        ::DestroyWindow(m_hwnd);
}

#else

MessageRecorder::MessageRecorder() : m_hwnd(this) {}
MessageRecorder::~MessageRecorder() = default;

LRESULT MessageRecorder::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    Record(message, wParam, lParam);
    return 1;
}

#endif

void MessageRecorder::Record(UINT message, WPARAM wParam, LPARAM lParam)
{
    RecordedMessage m{message, static_cast<unsigned long long>(wParam), static_cast<long long>(lParam)};
    messages.push_back(m);
    if (onMessage)
        onMessage(m);
}
