// Resource ids of the framework's test program.
#pragma once

#include "fw/StdIds.h"

#define IDR_TESTFRAME 128
#define IDD_TESTDIALOG 200
#define IDS_TEST_PROMPT 300
#define IDC_TEST_EDIT 1001

// Commands of the test frame, view and document.
#define ID_TEST_FRAME_CMD 500
#define ID_TEST_VIEW_CMD 501
#define ID_TEST_DOC_CMD 502
#define ID_TEST_APP_CMD 503
#define ID_TEST_STOP 504
#define ID_TEST_LOOK_FIRST 510
#define ID_TEST_LOOK_LAST 512
