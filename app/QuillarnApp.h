// The application: start-up, the single running instance, the settings, and
// the run state every thread may reach.
#pragma once

#include "app/RunState.h"
#include "fw/WinApp.h"
#include "kit/workspace/Workspace.h"

class CQuillarnApp : public fw::WinApp, public kit::Workspace, public CRunState {
    FW_DECLARE_MESSAGE_MAP()
public:
    CQuillarnApp();
    ~CQuillarnApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    void OnAppAbout() {}
    // The kit's four managers, and the tool tips' look from the visual manager.
    void InitWorkspaceManagers();

private:
    bool m_bOleInitialised = false;
};

extern CQuillarnApp theApp;
