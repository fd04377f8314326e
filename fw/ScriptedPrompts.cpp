/*
 * Answers prompts from two first-in, first-out queues filled by the Answer and Cancel methods, and
 * records every request it receives. The constructor saves the answerer installed before it and
 * installs itself. The destructor puts the saved one back, so nested instances restore correctly
 * only when destroyed in reverse order of creation. A single mutex guards every queue and record.
 */
#include "fw/ScriptedPrompts.h"

namespace fw {

ScriptedPrompts::ScriptedPrompts() : m_previous(Prompts::Installed())
{
    Prompts::Install(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    Prompts::Install(m_previous);
}

void ScriptedPrompts::AnswerNextMessageBox(int button)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_buttons.push_back(button);
}

void ScriptedPrompts::AnswerNextFileDialog(const std::wstring& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files.push_back(FileDialogAnswer{true, path});
}

void ScriptedPrompts::CancelNextFileDialog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files.push_back(FileDialogAnswer{false, std::wstring()});
}

std::vector<MessageBoxRequest> ScriptedPrompts::MessageBoxes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_boxes;
}

std::vector<FileDialogRequest> ScriptedPrompts::FileDialogs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dialogs;
}

int ScriptedPrompts::Unexpected() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_unscripted.size());
}

std::vector<std::wstring> ScriptedPrompts::UnscriptedTexts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unscripted;
}

int ScriptedPrompts::UnusedAnswers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Both queues count together: one leftover button and one leftover file give 2.
    return static_cast<int>(m_buttons.size() + m_files.size());
}

int ScriptedPrompts::AnswerMessageBox(const MessageBoxRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_boxes.push_back(request);
    // Each request is recorded first. With no button queued, its text is kept as unscripted and
    // IDCANCEL is returned.
    if (m_buttons.empty()) {
        m_unscripted.push_back(request.text);
        return IDCANCEL;
    }
    const int button = m_buttons.front();
    m_buttons.pop_front();
    return button;
}

FileDialogAnswer ScriptedPrompts::AnswerFileDialog(const FileDialogRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dialogs.push_back(request);
    if (m_files.empty()) {
        // The unscripted entry is the dialog's title after a fixed prefix, so an untitled dialog
        // records only the prefix.
        m_unscripted.push_back(L"file dialog: " + request.title);
        return FileDialogAnswer{};
    }
    FileDialogAnswer answer = m_files.front();
    m_files.pop_front();
    return answer;
}

}  // namespace fw
