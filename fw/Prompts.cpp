/*
 * Routes every message box and file dialog either to an answerer installed through Install or to
 * the real system dialog. Each prompt reads the atomic answerer pointer anew, so installing one
 * needs no lock. Real prompts take their owner from NestedBoxGuard::ModalOwnerFor. They keep a
 * NestedBoxGuard alive while the dialog runs, so the thread's earlier boxes stay disabled until it
 * closes.
 */
#include "fw/Prompts.h"

#include "fw/NestedBoxGuard.h"

#include <commdlg.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace fw {

namespace {

std::atomic<PromptAnswerer*> g_answerer{nullptr};

FileDialogAnswer ShowFileDialog(const FileDialogRequest& request)
{
    // Room for a long path; multiple selection is not used by the program.
    std::vector<wchar_t> buffer(32768, L'\0');
    // The initial name is cut short enough to leave at least one terminating zero in the
    // zero-filled buffer.
    request.fileName.copy(buffer.data(), std::min(request.fileName.size(), buffer.size() - 1));
    const std::wstring filter = Prompts::SystemFilter(request.filter);

    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = NestedBoxGuard::ModalOwnerFor(request.owner);
    ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    ofn.lpstrInitialDir = request.initialDir.empty() ? nullptr : request.initialDir.c_str();
    ofn.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
    ofn.lpstrDefExt = request.defaultExt.empty() ? nullptr : request.defaultExt.c_str();
    ofn.Flags = request.flags | OFN_EXPLORER;

    // The guard gets the same owner as the dialog, so that owner is the window it skips while
    // disabling the thread's other open boxes.
    const NestedBoxGuard guard(ofn.hwndOwner);
    const BOOL ok = request.open ? ::GetOpenFileNameW(&ofn) : ::GetSaveFileNameW(&ofn);
    FileDialogAnswer answer;
    answer.ok = ok != FALSE;
    if (answer.ok)
        answer.path = buffer.data();
    return answer;
}

}  // namespace

int Prompts::MessageBox(const MessageBoxRequest& request)
{
    // An installed answerer takes over entirely: no window is shown and no box is disabled.
    if (PromptAnswerer* answerer = g_answerer.load())
        return answerer->AnswerMessageBox(request);
    const HWND owner = NestedBoxGuard::ModalOwnerFor(request.owner);
    const NestedBoxGuard guard(owner);
    return ::MessageBoxW(owner, request.text.c_str(), request.caption.c_str(), request.type);
}

int Prompts::MessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)
{
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text;
    request.caption = caption;
    request.type = type;
    return MessageBox(request);
}

FileDialogAnswer Prompts::FileDialog(const FileDialogRequest& request)
{
    if (PromptAnswerer* answerer = g_answerer.load())
        return answerer->AnswerFileDialog(request);
    return ShowFileDialog(request);
}

void Prompts::Install(PromptAnswerer* answerer)
{
    g_answerer.store(answerer);
}

PromptAnswerer* Prompts::Installed()
{
    return g_answerer.load();
}

std::wstring Prompts::SystemFilter(const std::wstring& filter)
{
    if (filter.empty())
        return std::wstring();
    // Each '|' becomes a zero in place. "A|*.a" becomes "A\0*.a", and the loop below appends two
    // zeros to it.
    std::wstring out = filter;
    for (wchar_t& c : out) {
        if (c == L'|')
            c = L'\0';
    }
    // "A|*.a||" already ends in two separators; a filter without them gets them.
    while (out.size() < 2 || out[out.size() - 1] != L'\0' || out[out.size() - 2] != L'\0')
        out.push_back(L'\0');
    return out;
}

}  // namespace fw
