/*
 * Holds the fixed table of user actions, picks one at random by weight and carries it out on the
 * main window. The table is built once on first use and shared by PickAction, StopAction and
 * CloseAction, which return references into it. Commands and closing are sent with a 300 ms limit,
 * while key actions go through TypeChord. PickAction draws only from the RandomSource it is given,
 * so the picks follow from its seed and the order of calls.
 */
#include "UserActions.h"

namespace e2e {

namespace {

// The chord for actions that type nothing.
constexpr KeyChord kNoKeys{L"", false, false, false, 0};
constexpr WORD kStopId = 314;

UserAction Command(const wchar_t* name, WORD id, unsigned weight)
{
    return {name, ActionKind::Command, id, kNoKeys, weight};
}

UserAction Keys(const wchar_t* name, bool ctrl, bool shift, bool alt, WORD key, unsigned weight)
{
    // Key actions carry command id 0; what they do lies wholly in the chord's key and modifier
    // flags.
    return {name, ActionKind::Keys, 0, KeyChord{name, ctrl, shift, alt, key}, weight};
}

std::vector<UserAction> MakeActions()
{
    return {
        // The ribbon.
        Command(L"ribbon Open", 313, 12),
        Command(L"ribbon Stop", kStopId, 7),
        Command(L"ribbon Save", 315, 6),
        Command(L"ribbon Log", 317, 6),
        Command(L"ribbon Help", 322, 1),
        Command(L"ribbon About", 323, 3),
        // View > Application Look.
        Command(L"look Windows 2000", 210, 1),
        Command(L"look Office XP", 211, 1),
        Command(L"look Windows XP", 212, 1),
        Command(L"look Office 2003", 213, 1),
        Command(L"look Visual Studio 2005", 214, 1),
        Command(L"look Office 2007 Blue", 215, 1),
        Command(L"look Office 2007 Black", 216, 1),
        Command(L"look Office 2007 Silver", 217, 1),
        Command(L"look Office 2007 Aqua", 218, 1),
        // The classic menu; disabled items are refused by the window as a menu refuses them.
        Command(L"menu File > New", 57600, 2),
        Command(L"menu File > Open", 57601, 4),
        Command(L"menu File > Save", 57603, 4),
        Command(L"menu File > Save As", 57604, 2),
        Command(L"menu File > Recent File", 57616, 1),
        Command(L"menu File > Exit", 57665, 2),
        Command(L"menu Edit > Undo", 57643, 1),
        Command(L"menu Edit > Cut", 57635, 1),
        Command(L"menu Edit > Copy", 57634, 1),
        Command(L"menu Edit > Paste", 57637, 1),
        Command(L"menu View > Status Bar", 59393, 3),
        Command(L"menu View > Caption Bar", 221, 2),
        Command(L"menu Help > About", 57664, 1),
        // The accelerators, typed.
        Keys(L"keys Ctrl+N", true, false, false, 'N', 1),
        Keys(L"keys Ctrl+O", true, false, false, 'O', 3),
        Keys(L"keys Ctrl+S", true, false, false, 'S', 3),
        Keys(L"keys Ctrl+Z", true, false, false, 'Z', 1),
        Keys(L"keys Ctrl+X", true, false, false, 'X', 1),
        Keys(L"keys Ctrl+C", true, false, false, 'C', 1),
        Keys(L"keys Ctrl+V", true, false, false, 'V', 1),
        Keys(L"keys Alt+Backspace", false, false, true, VK_BACK, 1),
        Keys(L"keys Shift+Delete", false, true, false, VK_DELETE, 1),
        Keys(L"keys Ctrl+Insert", true, false, false, VK_INSERT, 1),
        Keys(L"keys Shift+Insert", false, true, false, VK_INSERT, 1),
        Keys(L"keys F6", false, false, false, VK_F6, 1),
        Keys(L"keys Shift+F6", false, true, false, VK_F6, 1),
        Keys(L"keys Alt+F4", false, false, true, VK_F4, 1),
        // The caption's close button.
        {L"close the window", ActionKind::Close, 0, kNoKeys, 3},
    };
}

}  // namespace

const std::vector<UserAction>& UserActions()
{
    // A function-local static is built on the first call, once even with concurrent callers, and
    // lives until the process ends, so the references handed out stay valid.
    static const std::vector<UserAction> actions = MakeActions();
    return actions;
}

const UserAction& PickAction(RandomSource& random)
{
    const std::vector<UserAction>& actions = UserActions();
    // Weights are copied in table order, so Weighted's index is the table index. The weights add
    // up to 90, so ribbon Open, at 12, comes about 12 times in 90 picks.
    std::vector<unsigned> weights;
    for (const UserAction& action : actions)
        weights.push_back(action.weight);
    return actions[random.Weighted(weights.data(), static_cast<unsigned>(weights.size()))];
}

const UserAction& StopAction()
{
    for (const UserAction& action : UserActions())
        if (action.kind == ActionKind::Command && action.id == kStopId)
            return action;
    // Falls back to the first entry if no Stop command is in the table; with the table above, the
    // loop finds it.
    return UserActions().front();
}

const UserAction& CloseAction()
{
    for (const UserAction& action : UserActions())
        if (action.kind == ActionKind::Close)
            return action;
    return UserActions().front();
}

namespace {

// Sent, not posted: a posted command could wait in the queue until a box has
// disabled the window, where no user could have given it. The short time-out
// lets a command that opens a modal box go on without the driver.
void SendBriefly(HWND window, UINT message, WPARAM wParam)
{
    DWORD_PTR result = 0;
    // Both the result and a time-out are ignored, so the caller counts the action as done once it
    // is sent.
    SendMessageTimeoutW(window, message, wParam, 0, SMTO_NORMAL, 300, &result);
}

}  // namespace

bool Perform(HWND mainWindow, const UserAction& action)
{
    switch (action.kind) {
    case ActionKind::Command:
        SendBriefly(mainWindow, WM_COMMAND, MAKEWPARAM(action.id, 0));
        return true;
    case ActionKind::Keys:
        return TypeChord(mainWindow, action.chord);
    case ActionKind::Close:
        SendBriefly(mainWindow, WM_CLOSE, 0);
        return true;
    }
    // Reached only for a value outside the enum's three kinds.
    return false;
}

}  // namespace e2e
