// How one row of the cache becomes the eight texts of a result grid row.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "nk2/ColumnProperties.h"

// An entry without a value leaves its cell as the grid made it.
typedef std::array<std::optional<std::u16string>, kColumnCount> ColumnTexts;

// The first value found in column order goes to column 0, so a row without
// a search string still shows something there.
ColumnTexts RowToColumnTexts(const NK2ROW& row);
