/*
 * Finds dialog windows, meaning top-level windows of class "#32770", and reads or drives their
 * controls. Every lookup starts from FindDialogs, which narrows the top-level windows by process,
 * caption and owner. The other functions then work on the children of one dialog. Buttons are
 * clicked by posting a message, and a file dialog is recognised by a visible file-name edit.
 */
#include "Dialogs.h"

#include "Json.h"
#include "ProcessWindows.h"

namespace e2e {

namespace {

constexpr long kMessageTextId = 0xFFFF;
constexpr long kFileNameId = 0x47C;     // cmb13: explorer-style open and save dialogs
constexpr long kFolderNameId = 0x480;   // edt1: older dialogs and the folder picker

bool IsKnownControl(const std::wstring& className)
{
    // Class names are compared without regard to case.
    return _wcsicmp(className.c_str(), L"Button") == 0 || _wcsicmp(className.c_str(), L"Static") == 0 ||
           _wcsicmp(className.c_str(), L"Edit") == 0;
}

bool IsPicture(HWND control)
{
    // SS_TYPEMASK isolates a Static's type; bitmap, icon and enhanced-metafile Statics hold a
    // picture, not text.
    const LONG type = GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK;
    return type == SS_BITMAP || type == SS_ICON || type == SS_ENHMETAFILE;
}

}  // namespace

std::vector<HWND> FindDialogs(const DialogFilter& filter)
{
    WindowFilter windows;
    windows.className = L"#32770";
    windows.pid = filter.pid;
    windows.title = filter.caption;
    windows.matchTitle = filter.matchCaption;
    std::vector<HWND> found;
    for (HWND dialog : TopLevelWindows(windows)) {
        // A null owner in the filter accepts dialogs with any owner.
        if (!filter.owner || GetWindow(dialog, GW_OWNER) == filter.owner)
            found.push_back(dialog);
    }
    return found;
}

std::string DialogJson(HWND dialog)
{
    std::vector<std::string> controls;
    for (HWND child : Descendants(dialog, L"", -1)) {
        std::wstring className = ClassOf(child);
        // The JSON lists only visible Button, Static and Edit children.
        if (!IsKnownControl(className) || !IsWindowVisible(child))
            continue;
        JsonObject control;
        control.Add("id", ControlId(child))
            .Add("class", className)
            .Add("text", TextOf(child))
            .AddBool("enabled", IsWindowEnabled(child) != FALSE);
        controls.push_back(control.Str());
    }
    JsonObject json;
    // The handle and owner are written as quoted strings through AddRaw.
    json.AddRaw("hwnd", "\"" + HwndText(dialog) + "\"")
        .Add("pid", ProcessOf(dialog))
        .Add("caption", TextOf(dialog))
        .AddRaw("owner", "\"" + HwndText(GetWindow(dialog, GW_OWNER)) + "\"")
        .Add("text", MessageText(dialog))
        .AddBool("file_dialog", FileNameEdit(dialog) != nullptr)
        .AddRaw("controls", JsonArray(controls));
    return json.Str();
}

std::wstring MessageText(HWND dialog)
{
    // A picture without an id of its own (the about box's) shares the message's id.
    for (HWND message : Descendants(dialog, L"Static", kMessageTextId)) {
        if (!IsPicture(message))
            return TextOf(message);
    }
    std::wstring joined;
    // Fallback: joins the visible, non-empty, non-picture Static texts with newlines, for example
    // "First line\nSecond line".
    for (HWND child : Descendants(dialog, L"Static", -1)) {
        if (IsPicture(child))
            continue;
        std::wstring text = TextOf(child);
        if (text.empty() || !IsWindowVisible(child))
            continue;
        joined += (joined.empty() ? L"" : L"\n") + text;
    }
    return joined;
}

bool PressButton(HWND dialog, long id)
{
    for (HWND button : Descendants(dialog, L"Button", id)) {
        if (GetAncestor(button, GA_ROOT) == dialog && IsWindowVisible(button))
            return PostMessageW(button, BM_CLICK, 0, 0) != FALSE;
    }
    return false;
}

HWND FileNameEdit(HWND dialog)
{
    // The file name sits in an Edit inside a ComboBox inside a ComboBoxEx32, all with the same id.
    for (long id : {kFileNameId, kFolderNameId}) {
        for (HWND edit : Descendants(dialog, L"Edit", id)) {
            if (IsWindowVisible(edit))
                return edit;
        }
    }
    return nullptr;
}

}  // namespace e2e
