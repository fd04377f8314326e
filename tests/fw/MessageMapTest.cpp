// Message-map dispatch without windows: the table walk through the class
// chain and the cracking of each handler kind's arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/CmdTarget.h"
#include "fw/CmdUI.h"

namespace {

// A private message id above WM_USER that reaches a handler only through the FW_ON_MESSAGE entry.
constexpr UINT kUserMsg = WM_USER + 7;

// Records each call as text, so a case can state what it expects to see.
struct Log {
    std::vector<std::string> calls;
    void Add(const std::string& s) { calls.push_back(s); }
};

class BaseTarget : public fw::CmdTarget {
    FW_DECLARE_MESSAGE_MAP()
public:
    // Only a reference is stored, so the log must outlive the target.
    explicit BaseTarget(Log& log) : m_log(log) {}
    void OnBaseCommand() { m_log.Add("base:cmd"); }
    void OnClose() { m_log.Add("base:close"); }
    void OnTimer(UINT_PTR id) { m_log.Add("base:timer " + std::to_string(id)); }
    void OnShared() { m_log.Add("base:shared"); }

protected:
    Log& m_log;
};

FW_BEGIN_MESSAGE_MAP(BaseTarget, fw::CmdTarget)
FW_ON_COMMAND(100, &BaseTarget::OnBaseCommand)
FW_ON_COMMAND(101, &BaseTarget::OnShared)
FW_ON_WM_CLOSE()
FW_ON_WM_TIMER()
FW_END_MESSAGE_MAP()

// Something laid out before the command target, so that handlers are only
// right when the stored member pointers keep their this-adjustment.
struct Padding {
    virtual ~Padding() = default;
    // The 40 bytes plus the vtable pointer put BaseTarget at a nonzero offset inside
    // DerivedTarget.
    char bytes[40] = {};
};

class DerivedTarget : public Padding, public BaseTarget {
    FW_DECLARE_MESSAGE_MAP()
public:
    explicit DerivedTarget(Log& log) : BaseTarget(log) {}
    // Logs m_marker, so a wrong this pointer shows up as a number other than 42.
    void OnShared() { m_log.Add("derived:shared " + std::to_string(m_marker)); }
    void OnRange(UINT id) { m_log.Add("derived:range " + std::to_string(id)); }
    void OnUpdateRange(fw::CmdUI* ui) { m_log.Add("derived:update " + std::to_string(ui->m_nID)); }
    LRESULT OnUser(WPARAM w, LPARAM l)
    {
        m_log.Add("derived:user " + std::to_string(w) + "," + std::to_string(l));
        return 77;
    }
    // Returns -1, which the WM_CREATE case expects as the dispatch result.
    int OnCreate(CREATESTRUCTW*) { m_log.Add("derived:create"); return -1; }
    void OnSize(UINT type, int cx, int cy)
    {
        m_log.Add("derived:size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    void OnContextMenu(HWND, POINT pt)
    {
        m_log.Add("derived:context " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
    BOOL OnMouseWheel(UINT flags, short delta, POINT pt)
    {
        m_log.Add("derived:wheel " + std::to_string(flags) + " " + std::to_string(delta) + " " +
                  std::to_string(pt.x) + "," + std::to_string(pt.y));
        return TRUE;
    }
    void OnKeyDown(UINT ch, UINT repeat, UINT flags)
    {
        m_log.Add("derived:key " + std::to_string(ch) + " " + std::to_string(repeat) + " " + std::to_string(flags));
    }
    void OnNotifyClick(NMHDR*, LRESULT* result)
    {
        m_log.Add("derived:notify");
        *result = 5;
    }

    int m_marker = 42;
};

FW_BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
FW_ON_WM_CREATE()
FW_ON_COMMAND(101, &DerivedTarget::OnShared)
FW_ON_COMMAND_RANGE(210, 218, &DerivedTarget::OnRange)
FW_ON_UPDATE_COMMAND_UI_RANGE(210, 218, &DerivedTarget::OnUpdateRange)
FW_ON_MESSAGE(kUserMsg, &DerivedTarget::OnUser)
FW_ON_WM_SIZE()
FW_ON_WM_CONTEXTMENU()
FW_ON_WM_MOUSEWHEEL()
FW_ON_WM_KEYDOWN()
FW_ON_NOTIFY(-2, 1, &DerivedTarget::OnNotifyClick)
FW_END_MESSAGE_MAP()

LPARAM MakeLParam(int lo, int hi)
{
    // Packs two 16-bit halves like MAKELPARAM. Masking keeps a negative value's sign bits out of
    // the other half: -1, -1 gives 0xFFFF in each half, which cracking reads back as -1, -1.
    return static_cast<LPARAM>((static_cast<unsigned>(hi & 0xFFFF) << 16) | static_cast<unsigned>(lo & 0xFFFF));
}

struct MessageCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* expectedCall;  // null: not handled
    LRESULT expectedResult;
};

class MessageDispatch : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MessageDispatch, CallsTheMappedHandlerWithCrackedArguments)
{
    const MessageCase& c = GetParam();
    Log log;
    DerivedTarget target(log);
    // A sentinel that shows whether dispatch wrote a result.
    LRESULT result = -999;
    // The map of DerivedTarget is searched first, then BaseTarget's, which is how WM_CLOSE and
    // WM_TIMER reach the base handlers.
    const bool handled = target.DispatchMapMessage(c.message, c.wParam, c.lParam, &result);
    if (!c.expectedCall) {
        EXPECT_FALSE(handled);
        EXPECT_TRUE(log.calls.empty());
        return;
    }
    ASSERT_TRUE(handled);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0], c.expectedCall);
    EXPECT_EQ(result, c.expectedResult);
}

// In the wheel case the high word 0xFF88 read as a signed short is -120, and the low word 4 holds
// the flags. In the key case wParam 0x75 is 117, the low lParam word 1 is the repeat count and the
// high word 0x3F (63) the flags. WM_COMMAND with id 100 is not found, even though 100 has a
// command entry.
const MessageCase kMessageCases[] = {
    {"RawMessage", kUserMsg, 3, 4, "derived:user 3,4", 77},
    {"CreateRefuses", WM_CREATE, 0, 0, "derived:create", -1},
    {"SizeSplitsWidthAndHeight", WM_SIZE, 2, MakeLParam(1000, 700), "derived:size 2 1000x700", 0},
    {"ContextMenuFromKeyboardIsMinusOne", WM_CONTEXTMENU, 0, MakeLParam(-1, -1), "derived:context -1,-1", 0},
    {"ContextMenuAtScreenPoint", WM_CONTEXTMENU, 0, MakeLParam(300, 20), "derived:context 300,20", 0},
    {"WheelDownIsNegative", WM_MOUSEWHEEL, (static_cast<WPARAM>(0xFF88) << 16) | 4, MakeLParam(-5, 9),
     "derived:wheel 4 -120 -5,9", TRUE},
    {"KeySplitsRepeatAndFlags", WM_KEYDOWN, 0x75, MakeLParam(1, 0x3F), "derived:key 117 1 63", 0},
    {"BaseHandlerWhenDerivedHasNone", WM_CLOSE, 0, 0, "base:close", 0},
    {"BaseTimerGetsItsId", WM_TIMER, 1000, 0, "base:timer 1000", 0},
    {"UnmappedMessage", WM_PAINT, 0, 0, nullptr, 0},
    {"CommandsAreNotWindowMessages", WM_COMMAND, 100, 0, nullptr, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, MessageDispatch, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CommandCase {
    const char* name;
    UINT id;
    const char* expectedCall;  // null: no handler on this target
};

class CommandDispatch : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandDispatch, FindsTheFirstEntryUpTheClassChain)
{
    const CommandCase& c = GetParam();
    Log log;
    DerivedTarget target(log);
    // With neither CmdUI nor info given, a matching entry's handler is called.
    const bool handled = target.OnCmdMsg(c.id, fw::kCnCommand, nullptr, nullptr);
    if (!c.expectedCall) {
        EXPECT_FALSE(handled);
        EXPECT_TRUE(log.calls.empty());
        return;
    }
    EXPECT_TRUE(handled);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0], c.expectedCall);
}

// Id 101 is in both maps, and the derived entry wins. The range 210..218 includes both ends, so
// 209 and 219 fall outside it.
const CommandCase kCommandCases[] = {
    {"OnlyInBase", 100, "base:cmd"},
    {"DerivedEntryHidesBase", 101, "derived:shared 42"},
    {"RangeFirst", 210, "derived:range 210"},
    {"RangeLast", 218, "derived:range 218"},
    {"BelowRange", 209, nullptr},
    {"AboveRange", 219, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandDispatch, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageMap, UpdateRequestsReachOnlyUpdateEntries)
{
    Log log;
    DerivedTarget target(log);
    fw::CmdUI ui(215);
    // An update request matches only update entries. 215 falls in the update range, while 100 has
    // only a command entry and returns false.
    EXPECT_TRUE(target.OnCmdMsg(215, fw::kCnUpdateCommandUI, &ui, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(100, fw::kCnUpdateCommandUI, &ui, nullptr));
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0], "derived:update 215");
}

TEST(MessageMap, HandlerQueryDoesNotCallTheHandler)
{
    Log log;
    DerivedTarget target(log);
    fw::CmdHandlerInfo info;
    // With info given, OnCmdMsg fills in the target and the matched entry without calling the
    // handler. firstId is the range start 210, not the asked-for 212.
    EXPECT_TRUE(target.OnCmdMsg(212, fw::kCnCommand, nullptr, &info));
    EXPECT_EQ(info.target, &target);
    ASSERT_NE(info.entry, nullptr);
    EXPECT_EQ(info.entry->firstId, 210u);
    EXPECT_TRUE(log.calls.empty());
}

TEST(MessageMap, NotifyMatchesCodeAndControlId)
{
    Log log;
    DerivedTarget target(log);
    LRESULT result = 0;
    // The entry is for code -2 from control 1, and both must match: id 2 with code -2, or id 1
    // with code -5, is not handled.
    EXPECT_FALSE(target.DispatchNotify(2, -2, nullptr, &result));
    EXPECT_FALSE(target.DispatchNotify(1, -5, nullptr, &result));
    EXPECT_TRUE(target.DispatchNotify(1, -2, nullptr, &result));
    // The result is the 5 written by the handler.
    EXPECT_EQ(result, 5);
    EXPECT_EQ(log.calls, std::vector<std::string>{"derived:notify"});
}

}  // namespace
