// The framework's standard command, window and message ids. Plain #defines
// with the usual values, so that resource scripts can share them.
#pragma once

#ifndef ID_FILE_NEW
#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_SAVE 0xE103
#define ID_FILE_SAVE_AS 0xE104
#define ID_FILE_MRU_FILE1 0xE110
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_UNDO 0xE12B
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
#define ID_NEXT_PANE 0xE150
#define ID_PREV_PANE 0xE151
#define ID_VIEW_STATUS_BAR 0xE801
#endif

#ifndef RC_INVOKED
namespace fw {

constexpr unsigned kIdwPaneFirst = 0xE900;      // the view's control id inside its frame
constexpr unsigned kIdsAppTitle = 0xE000;       // string resource: the application title
constexpr unsigned WM_IDLEUPDATECMDUI = 0x0363;  // sent to the frame's windows when the loop goes idle
constexpr unsigned kFwsAddToTitle = 0x8000;      // frame style: add the document's title to the caption

}  // namespace fw
#endif
