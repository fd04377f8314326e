/*
 * Fills the ribbon from a fixed command table. The panel image strip is loaded first because the
 * panel takes its icon from it. The application button is then set up and attached, and one
 * category and one panel receive a button for each table row. Layout is recalculated for the
 * ribbon and then for its parent frame, which is redrawn including its non-client area.
 */
#include "frame/RibbonSetup.h"

#include "fw/FrameWnd.h"
#include "res/resource.h"

namespace {

struct RibbonCommand {
    UINT id;
    const wchar_t* text;
    int image;  // the same index in the small and the large strip
    const wchar_t* toolTip;
};

// The table's order is the order of the buttons on the panel, and each image index picks from both
// the small and the large strip.
constexpr RibbonCommand kCommands[] = {
    {ID_CMD_OPEN, L"Open", 0, L"Select file to recover."},
    {ID_CMD_STOP, L"Stop", 1, L"Stop the process."},
    {ID_CMD_SAVE, L"Save", 2, L"Select files to save data."},
    {ID_CMD_LOG, L"Log", 3, L"Save log file for the recovery process."},
    {ID_CMD_HELP, L"Help", 4, L"Help"},
    {ID_CMD_ABOUT, L"About", 5, L"About"},
};

}  // namespace

// Nothing is checked: a missing image leaves its button with its text alone.
void InitializeRibbon(CRibbonBarCls& ribbon, kit::RibbonMainButton& appButton, kit::ToolBarImages& panelImages)
{
    panelImages.SetImageSize({16, 16});
    panelImages.Load(IDB_RIBBON_PANEL);

    appButton.SetImage(IDB_RIBBON_APP_BUTTON);
    appButton.SetText(L"\nf");  // no text; key tip f
    appButton.SetToolTipText(L"Nestorel");
    ribbon.SetApplicationButton(&appButton, {42, 42});

    kit::RibbonCategory* category =
        ribbon.AddCategory(L"Nestorel", IDB_RIBBON_SMALL, IDB_RIBBON_LARGE, {16, 16}, {32, 32}, -1);
    // ExtractIcon(1) takes the second 16x16 image of the strip loaded just above.
    kit::RibbonPanel* panel = category->AddPanel(L"Nestorel", panelImages.ExtractIcon(1));
    for (const RibbonCommand& command : kCommands) {
        // The same index is passed for the small image and the large image.
        auto* button = new kit::RibbonButton(command.id, command.text, command.image, command.image, false);
        button->SetToolTipText(command.toolTip);
        panel->Add(button);
    }

    ribbon.RecalcLayout();
    if (fw::FrameWnd* frame = ribbon.GetParentFrame()) {
        frame->RecalcLayout(TRUE);
        frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
}
