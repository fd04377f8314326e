// Command routing along a chain of targets and the command-update rules:
// a command without a handler on the route is disabled, an update handler
// that leaves the state alone leaves it to the command's handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/CmdTarget.h"
#include "fw/CmdUI.h"

namespace {

constexpr UINT kFrameCmd = 313;     // handled by the first target, no update handler
constexpr UINT kStop = 314;         // handler plus an update handler that disables
constexpr UINT kDocCmd = 57603;     // handled at the third target only
constexpr UINT kAppCmd = 57600;     // handled at the last target
constexpr UINT kEmptyUpdate = 323;  // handler plus an empty update handler
constexpr UINT kOrphanUpdate = 400; // an update handler without any command handler
constexpr UINT kNoHandler = 57643;  // nobody
constexpr UINT kLook = 215;         // radio mark from a range update handler

std::vector<std::string> g_calls;

// One link of the route: its own map first, then the next link.
class Link : public fw::CmdTarget {
public:
    explicit Link(Link* next) : m_next(next) {}
    bool OnCmdMsg(UINT id, int code, fw::CmdUI* ui, fw::CmdHandlerInfo* info) override
    {
        if (fw::CmdTarget::OnCmdMsg(id, code, ui, info))
            return true;
        return m_next && m_next->OnCmdMsg(id, code, ui, info);
    }

private:
    Link* m_next;
};

class App : public Link {
    FW_DECLARE_MESSAGE_MAP()
public:
    App() : Link(nullptr) {}
    void OnNew() { g_calls.push_back("app:new"); }
    void OnDocCmd() { g_calls.push_back("app:doccmd"); }
};
FW_BEGIN_MESSAGE_MAP(App, Link)
FW_ON_COMMAND(kAppCmd, &App::OnNew)
FW_ON_COMMAND(kDocCmd, &App::OnDocCmd)  // hidden by the document, which comes first
FW_END_MESSAGE_MAP()

class Doc : public Link {
    FW_DECLARE_MESSAGE_MAP()
public:
    using Link::Link;
    void OnSave() { g_calls.push_back("doc:save"); }
};
FW_BEGIN_MESSAGE_MAP(Doc, Link)
FW_ON_COMMAND(kDocCmd, &Doc::OnSave)
FW_END_MESSAGE_MAP()

class View : public Link {
    FW_DECLARE_MESSAGE_MAP()
public:
    using Link::Link;
};
FW_BEGIN_MESSAGE_MAP(View, Link)
FW_END_MESSAGE_MAP()

class Frame : public Link {
    FW_DECLARE_MESSAGE_MAP()
public:
    using Link::Link;
    void OnOpen() { g_calls.push_back("frame:open"); }
    void OnStop() { g_calls.push_back("frame:stop"); }
    void OnUpdateStop(fw::CmdUI* ui) { ui->Enable(m_busy); }
    void OnAbout() {}
    void OnUpdateEmpty(fw::CmdUI*) {}
    void OnUpdateLook(fw::CmdUI* ui) { ui->SetRadio(ui->m_nID == m_look); }
    bool m_busy = false;
    UINT m_look = 215;
};
FW_BEGIN_MESSAGE_MAP(Frame, Link)
FW_ON_COMMAND(kFrameCmd, &Frame::OnOpen)
FW_ON_COMMAND(kStop, &Frame::OnStop)
FW_ON_UPDATE_COMMAND_UI(kStop, &Frame::OnUpdateStop)
FW_ON_COMMAND(kEmptyUpdate, &Frame::OnAbout)
FW_ON_UPDATE_COMMAND_UI(kEmptyUpdate, &Frame::OnUpdateEmpty)
FW_ON_UPDATE_COMMAND_UI(kOrphanUpdate, &Frame::OnUpdateEmpty)
FW_ON_UPDATE_COMMAND_UI_RANGE(210, 218, &Frame::OnUpdateLook)
FW_END_MESSAGE_MAP()

struct Route {
    App app;
    Doc doc{&app};
    View view{&doc};
    Frame frame{&view};
};

struct UpdateCase {
    const char* name;
    UINT id;
    bool busy;
    bool enabled;
    int check;
};

class CommandUpdate : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(CommandUpdate, EnablesAndMarksAsTheRouteDecides)
{
    const UpdateCase& c = GetParam();
    Route route;
    route.frame.m_busy = c.busy;
    fw::CmdUI ui(c.id);
    ui.DoUpdate(&route.frame, true);
    EXPECT_EQ(ui.m_bEnabled, c.enabled);
    EXPECT_EQ(ui.m_nCheck, c.check);
}

const UpdateCase kUpdateCases[] = {
    {"HandlerWithoutUpdateIsEnabled", kFrameCmd, false, true, 0},
    {"HandlerFarDownTheRoute", kAppCmd, false, true, 0},
    {"NoHandlerIsDisabled", kNoHandler, false, false, 0},
    {"UpdateHandlerDisables", kStop, false, false, 0},
    {"UpdateHandlerEnables", kStop, true, true, 0},
    {"EmptyUpdateLeavesHandlerDecide", kEmptyUpdate, false, true, 0},
    {"EmptyUpdateWithoutHandlerIsDisabled", kOrphanUpdate, false, false, 0},
    {"RadioOnTheLookInForce", kLook, false, false, 1},
    {"NoRadioOnAnotherLook", 212, false, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandUpdate, ::testing::ValuesIn(kUpdateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandRoute, EachCommandReachesTheFirstTargetThatHandlesIt)
{
    Route route;
    g_calls.clear();
    for (UINT id : {kFrameCmd, kDocCmd, kAppCmd})
        EXPECT_TRUE(route.frame.OnCmdMsg(id, fw::kCnCommand, nullptr, nullptr)) << id;
    EXPECT_FALSE(route.frame.OnCmdMsg(kNoHandler, fw::kCnCommand, nullptr, nullptr));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"frame:open", "doc:save", "app:new"}));
}

TEST(CommandRoute, UpdateWithoutDisableRuleKeepsTheLastState)
{
    Route route;
    fw::CmdUI ui(kNoHandler);
    ui.DoUpdate(&route.frame, false);
    EXPECT_TRUE(ui.m_bEnabled);
    EXPECT_FALSE(ui.m_bEnableChanged);
}

}  // namespace
