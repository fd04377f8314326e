// A prompt answerer for tests: answers message boxes and file dialogs from
// queues, in order, and records every prompt shown. Installs itself for its
// lifetime. A prompt with no answer queued gets IDCANCEL or a cancelled
// dialog and is counted as unexpected. Safe to use from several threads.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "fw/Prompts.h"

namespace fw {

class ScriptedPrompts : public PromptAnswerer {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // The answer to the next message box (IDOK, IDYES, IDNO, ...).
    void AnswerNextMessageBox(int button);
    // The next file dialog returns this path, or is cancelled.
    void AnswerNextFileDialog(const std::wstring& path);
    void CancelNextFileDialog();

    std::vector<MessageBoxRequest> MessageBoxes() const;
    std::vector<FileDialogRequest> FileDialogs() const;
    int Unexpected() const;
    // The texts of the boxes and the titles of the dialogs nobody scripted.
    std::vector<std::wstring> UnscriptedTexts() const;
    // Answers queued and never asked for.
    int UnusedAnswers() const;

    int AnswerMessageBox(const MessageBoxRequest& request) override;
    FileDialogAnswer AnswerFileDialog(const FileDialogRequest& request) override;

private:
    mutable std::mutex m_mutex;
    PromptAnswerer* m_previous;
    std::deque<int> m_buttons;
    std::deque<FileDialogAnswer> m_files;
    std::vector<MessageBoxRequest> m_boxes;
    std::vector<FileDialogRequest> m_dialogs;
    std::vector<std::wstring> m_unscripted;
};

}  // namespace fw
