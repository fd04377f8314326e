// The comma-separated table export: one header line and one line per row,
// UTF-8 with CRLF ends, every field followed by a comma.
#pragma once

#include <string>

#include "nk2/NK2Records.h"

// The eight titles, each followed by a comma, then CRLF: 113 bytes.
std::string CsvHeaderLine();

// Each column's own property in its own field (no shifting into column 0).
std::string CsvDataLine(const NK2ROW& row);

// Quoted as RFC 4180 asks when it holds a comma, a quote or a line end; a
// text that a spreadsheet would run as a formula gets a leading apostrophe.
std::string CsvField(const std::u16string& value);
