// The eight properties that the result grid and the table export show.
#pragma once

#include <cstdint>

#include "nk2/NK2Records.h"

constexpr int kColumnCount = 8;

// Column k shows this property (column 6 falls back to the other entry id).
constexpr std::uint16_t kColumnPropIds[kColumnCount] = {0x6001, 0x3001, 0x3002, 0x3003,
                                                         0x39FE, 0x3A00, 0x5FF7, 0x6003};
constexpr int kSearchStringColumn = 0;
constexpr int kDisplayNameColumn = 1;
constexpr int kAddressTypeColumn = 2;
constexpr int kEmailColumn = 3;
constexpr int kSmtpAddressColumn = 4;
constexpr int kEntryIdColumn = 6;
constexpr int kDropDownNameColumn = 7;

// The property that fills column k, or null.
const NK2PROPERTY* ColumnProperty(const NK2ROW& row, int column);
