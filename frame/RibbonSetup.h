// Fills the main window's ribbon: the application button, the one category
// and panel, and the six command buttons. Called once, right after the
// ribbon's window is created, by CMainFrame::InitializeRibbon with its
// members m_ribbonBar, m_appButton and m_panelImages.
#pragma once

#include "frame/RibbonBarCls.h"
#include "kit/ribbon/RibbonElements.h"
#include "kit/look/ToolBarImages.h"

void InitializeRibbon(CRibbonBarCls& ribbon, kit::RibbonMainButton& appButton, kit::ToolBarImages& panelImages);
