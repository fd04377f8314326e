// The body of the scan's worker thread: runs the reader over the chosen file
// and turns every row into a grid row, reporting as it goes.
#pragma once

#include "frame/ScanHost.h"

// Returns 1 on every path; whatever fails on the way, the scan ends with
// its closing texts, the busy flag clear, the timer stopped and the bar hidden.
unsigned RunScan(IScanHost& host);

// Texts the scan shows.
extern const char16_t kLogReadingEntries[];
extern const char16_t kLogShowingData[];
extern const char16_t kLogTotalRecords[];
extern const char16_t kScanCompleted[];
extern const char16_t kScanReadFailed[];
extern const char16_t kScanFailed[];

std::u16string FormatCaption(const std::u16string& path, int rows);  // "%s [%d]", empty for no row
std::u16string FormatTotal(int rows);                                // "%s[%d]"
std::u16string DecimalText(long long value);
