// Simple case folding of UTF-16 code units, for matching and ordering texts
// without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// The lower-case partner of a code unit (Latin, Greek, Cyrillic, Armenian,
// Georgian, Cherokee-free BMP letters with a one-to-one simple folding);
// every other unit is returned as it is. Final sigma folds to sigma and
// long s to s, so that texts match as a reader expects.
char16_t FoldCase(char16_t unit);

// The whole mapping as a table of 65,536 units, for loops over many texts.
const char16_t* FoldCaseTable();

std::u16string FoldCase(std::u16string_view text);

// True when the folded text contains the already folded needle.
bool ContainsFolded(std::u16string_view text, std::u16string_view foldedNeedle);

}  // namespace kit
