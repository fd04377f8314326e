// The vCard export of one cached entry: which texts a card carries, and the
// card as 8-bit (UTF-8) text.
#pragma once

#include <optional>
#include <string>

#include "nk2/NK2Records.h"

struct VCardContent {
    std::u16string email;  // SMTP address, else the e-mail string, else the search string
    std::u16string name;   // display name, else the drop-down name, else the e-mail
};

// None for a row with neither an address nor a name: it makes no card.
std::optional<VCardContent> VCardContentOf(const NK2ROW& row);

// BEGIN, EMAIL, FN and END lines with CRLF ends.
std::string VCardText(const VCardContent& content);

// Backslash, comma and semicolon escaped, line ends as \n: no value can end
// its line or start another property.
std::string EscapeVCardValue(const std::u16string& value);
