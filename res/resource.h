// Resource ids of Nestorel: shared by res/Nestorel.rc and the code that loads them.
// Plain #defines only: the resource compiler reads this file too.
#pragma once

// Main window: icon, menu, accelerator table and document string.
#define IDR_MAINFRAME 128

// Dialogs.
#define IDD_ABOUTBOX 100

// Strings.
#define IDP_OLE_INIT_FAILED 100
#define IDS_STATUS_PANE 122
#define IDS_APP_TITLE 0xE000  // 57344: the application title

// Icons: the log pane's, high-colour and plain.
#define IDI_LOG_PANE 165
#define IDI_LOG_PANE_HC 166

// Bitmaps.
#define IDB_RIBBON_PANEL 113  // 28 images of 16 x 16, 32-bit with alpha; image 1 is the panel's icon
#define IDB_RIBBON_SMALL 115  // 16 images of 16 x 16, 32-bit with alpha; 0 to 5 are the six commands
#define IDB_SPLASH 347        // 500 x 280, 24-bit, no magenta pixel
#define IDB_ABOUT 348         // 280 x 180, 24-bit
#define IDB_TREE_IMAGES 350   // 3 images of 16 x 16, 24-bit on magenta

// PNG images, stored under the resource type "PNG" (RT_PNG_NAME below).
#define IDB_RIBBON_APP_BUTTON 316  // 42 x 42 RGBA
#define IDB_RIBBON_LARGE 345       // 6 images of 32 x 32 RGBA, the six commands
#define RT_PNG_NAME "PNG"

// The program's commands.
#define ID_CMD_OPEN 313
#define ID_CMD_STOP 314
#define ID_CMD_SAVE 315
#define ID_CMD_LOG 317
#define ID_CMD_HELP 322
#define ID_CMD_ABOUT 323
#define ID_VIEW_CAPTIONBAR 221

// Application looks, only on the View menu.
#define ID_VIEW_APPLOOK_WIN_2000 210
#define ID_VIEW_APPLOOK_OFF_XP 211
#define ID_VIEW_APPLOOK_WIN_XP 212
#define ID_VIEW_APPLOOK_OFF_2003 213
#define ID_VIEW_APPLOOK_VS_2005 214
#define ID_VIEW_APPLOOK_OFF_2007_BLUE 215
#define ID_VIEW_APPLOOK_OFF_2007_BLACK 216
#define ID_VIEW_APPLOOK_OFF_2007_SILVER 217
#define ID_VIEW_APPLOOK_OFF_2007_AQUA 218
#define ID_VIEW_APPLOOK_FIRST ID_VIEW_APPLOOK_WIN_2000
#define ID_VIEW_APPLOOK_LAST ID_VIEW_APPLOOK_OFF_2007_AQUA

// The framework's standard commands that menu and accelerators 128 carry.
#include "fw/StdIds.h"

// Window and control ids of the main window.
#define IDW_RIBBON_BAR 0xE806
#define IDW_STATUS_BAR 0xE801
#define IDW_STATUS_PANE 120
#define IDW_PROGRESS 337
#define IDW_FOLDER_LIST 311
#define IDW_FOLDER_TREE 310
#define IDW_LOG_PANE 324
#define IDW_CAPTION_BAR 221
