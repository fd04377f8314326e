// The messages by which the reader, the scan worker and the commands report
// to the main window, and the progress timer.
#pragma once

#include "fw/Platform.h"

constexpr UINT UWM_PROGRESS_RANGE = 1179;  // WM_USER + 155: range wParam..lParam (32-bit ints), position 0
constexpr UINT UWM_PROGRESS_POS = 1180;    // WM_USER + 156: position wParam when above 0
constexpr UINT UWM_CAPTION_TEXT = 1205;    // WM_USER + 181: caption bar shows m_strCaptionText
constexpr UINT UWM_LOG_LINE = 1207;        // WM_USER + 183: log list appends m_strLogLine

constexpr UINT IDT_PROGRESS = 1000;
constexpr UINT kProgressTimerPeriodMs = 100;
