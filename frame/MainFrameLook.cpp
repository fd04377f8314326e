// The application look: nine ids, one visual style, the id kept in the
// workspace settings.
#include "app/RunState.h"
#include "frame/MainFrame.h"
#include "kit/frame/VisualLook.h"
#include "kit/workspace/Workspace.h"

void CMainFrame::OnApplicationLook(UINT id)
{
    HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    CRunState::Current().m_nApplicationLook = id;
    kit::ApplyVisualLook(id);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    kit::Workspace().WriteInt(L"ApplicationLook", static_cast<int>(id));
    ::SetCursor(previous);
}

void CMainFrame::OnUpdateApplicationLook(fw::CmdUI* ui)
{
    ui->SetRadio(CRunState::Current().m_nApplicationLook == ui->m_nID);
}
