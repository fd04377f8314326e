/*
 * Describes a process's open dialogs and picks answers for them during a random run. DialogsOf
 * takes a snapshot of each dialog. AnswerAtRandom or AnswerToLeave then presses a button or types
 * a file name, and WaitAnswered waits until the dialog closes or asks back. A dialog counts as a
 * file dialog when it has a file-name edit; any other dialog is treated as a message box. Each
 * Answer carries a description for the log and, in done, whether the press or the name went
 * through.
 */
#include "DialogAnswers.h"

#include <cwctype>

#include "Dialogs.h"
#include "ProcessWindows.h"

namespace e2e {

const wchar_t kStopQuestion[] = L"Are you sure to stop the running process?";
const wchar_t kCloseQuestion[] = L"Do you want to close the application?";
const wchar_t kCloseRefusal[] = L"Please stop the running process to close the application.";

namespace {

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

bool IsSaveDialog(HWND dialog)
{
    // Only the first OK button whose root is the dialog decides. The caption is checked only when
    // there is no such button.
    for (HWND button : Descendants(dialog, L"Button", IDOK)) {
        if (GetAncestor(button, GA_ROOT) == dialog)
            return Lower(TextOf(button)).find(L"save") != std::wstring::npos;
    }
    return Lower(TextOf(dialog)).find(L"save") != std::wstring::npos;
}

// The buttons a user could press in a box: visible and enabled.
std::vector<long> ButtonsOf(HWND dialog)
{
    std::vector<long> ids;
    for (HWND button : Descendants(dialog, L"Button", -1)) {
        // Only buttons whose root window is the dialog itself, and that are visible and enabled,
        // count as choices.
        if (GetAncestor(button, GA_ROOT) == dialog && IsWindowVisible(button) && IsWindowEnabled(button))
            ids.push_back(ControlId(button));
    }
    return ids;
}

std::wstring ButtonName(HWND dialog, long id)
{
    for (HWND button : Descendants(dialog, L"Button", id)) {
        if (GetAncestor(button, GA_ROOT) == dialog) {
            std::wstring name;
            // Drops the '&' mnemonic markers, so "&Yes" is logged as "Yes". If no button is found,
            // the id number is used.
            for (wchar_t c : TextOf(button))
                if (c != L'&')
                    name += c;
            return name;
        }
    }
    return std::to_wstring(id);
}

Answer Press(const OpenDialog& dialog, long id)
{
    Answer answer;
    answer.button = id;
    // Named before the press: the box may be gone at once.
    answer.description = L"\"" + dialog.text + L"\" -> " + ButtonName(dialog.hwnd, id);
    answer.done = PressButton(dialog.hwnd, id);
    return answer;
}

Answer GiveName(const OpenDialog& dialog, const std::wstring& name)
{
    Answer answer;
    HWND edit = FileNameEdit(dialog.hwnd);
    // The answer stops at the first step that fails; without an edit, nothing is pressed and done
    // stays false.
    answer.done = edit && SetTextOf(edit, name) && PressButton(dialog.hwnd, IDOK);
    answer.description = std::wstring(dialog.saveDialog ? L"save" : L"open") + L" dialog \"" + dialog.caption +
                         L"\" -> " + (name.empty() ? L"(no name)" : name);
    return answer;
}

Answer CancelFileDialog(const OpenDialog& dialog)
{
    Answer answer;
    answer.done = PressButton(dialog.hwnd, IDCANCEL);
    answer.description = std::wstring(dialog.saveDialog ? L"save" : L"open") + L" dialog \"" + dialog.caption +
                         L"\" -> Cancel";
    return answer;
}

const std::wstring& PickName(RandomSource& random, const std::vector<std::wstring>& names)
{
    return names[random.Below(static_cast<unsigned>(names.size()))];
}

}  // namespace

std::vector<OpenDialog> DialogsOf(DWORD pid)
{
    DialogFilter filter;
    filter.pid = pid;
    std::vector<OpenDialog> dialogs;
    for (HWND hwnd : FindDialogs(filter)) {
        OpenDialog dialog;
        dialog.hwnd = hwnd;
        dialog.owner = GetWindow(hwnd, GW_OWNER);
        dialog.caption = TextOf(hwnd);
        dialog.fileDialog = FileNameEdit(hwnd) != nullptr;
        dialog.saveDialog = dialog.fileDialog && IsSaveDialog(hwnd);
        // Only message boxes get a message text; for file dialogs the caption is used in
        // descriptions instead.
        dialog.text = dialog.fileDialog ? L"" : MessageText(hwnd);
        dialog.enabled = IsWindowEnabled(hwnd) != FALSE;
        dialogs.push_back(dialog);
    }
    return dialogs;
}

Answer AnswerAtRandom(const OpenDialog& dialog, RandomSource& random, const AnswerNames& names)
{
    if (!dialog.fileDialog) {
        std::vector<long> buttons = ButtonsOf(dialog.hwnd);
        if (buttons.empty())
            return Answer{L"\"" + dialog.text + L"\" has no button to press", 0, false};
        // Any visible, enabled button is equally likely.
        return Press(dialog, buttons[random.Below(static_cast<unsigned>(buttons.size()))]);
    }
    // Under 25 cancels. From 25 to 87 a listed name is given, from 88 to 93 the missing name, and
    // above that the bare name or the folder.
    const unsigned pick = random.Below(100);
    if (pick < 25)
        return CancelFileDialog(dialog);
    if (dialog.saveDialog) {
        if (pick < 88)
            return GiveName(dialog, PickName(random, names.saveNames));
        if (pick < 94)
            return GiveName(dialog, names.missingFolderName);
        // A bare name lands in the folder the dialog shows.
        return GiveName(dialog, L"bare name.csv");
    }
    if (pick < 88)
        return GiveName(dialog, PickName(random, names.cacheFiles));
    if (pick < 94)
        return GiveName(dialog, names.missingFile);
    Answer intoFolder = GiveName(dialog, names.cacheFolder);
    // Giving a folder makes the dialog open that folder and stay, so the caller must not wait for
    // it to close.
    intoFolder.closes = false;
    return intoFolder;
}

Answer AnswerToLeave(const OpenDialog& dialog)
{
    if (dialog.fileDialog)
        return CancelFileDialog(dialog);
    std::vector<long> buttons = ButtonsOf(dialog.hwnd);
    auto has = [&](long id) {
        for (long button : buttons)
            if (button == id)
                return true;
        return false;
    };
    // The stop and close questions get Yes so that the run can end. Any other box gets the first
    // of OK, No, Cancel or Yes that it offers, else its first usable button.
    if ((dialog.text == kStopQuestion || dialog.text == kCloseQuestion) && has(IDYES))
        return Press(dialog, IDYES);
    for (long id : {IDOK, IDNO, IDCANCEL, IDYES})
        if (has(id))
            return Press(dialog, id);
    if (!buttons.empty())
        return Press(dialog, buttons.front());
    return Answer{L"\"" + dialog.text + L"\" has no button to press", 0, false};
}

bool WaitAnswered(const OpenDialog& dialog, DWORD timeoutMs)
{
    DialogFilter asked;
    asked.owner = dialog.hwnd;
    // The wait ends when the dialog is destroyed or hidden, or when it owns a new dialog, that is,
    // a follow-up question.
    return WaitUntil(timeoutMs, [&] {
        return !IsWindow(dialog.hwnd) || !IsWindowVisible(dialog.hwnd) || !FindDialogs(asked).empty();
    });
}

}  // namespace e2e
