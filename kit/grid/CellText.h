// The text a cell shows for its stored text: one line, control characters
// made visible, cut to what a cell of a given width can show. The stored
// text itself is never changed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kit {

// A line break (CR, LF, CR LF, NEL, U+2028, U+2029) shows as one pilcrow,
// a tab as a blank, any other control character as a middle dot. At most
// maxUnits units are kept, never half of a surrogate pair.
std::u16string CellDisplayText(std::u16string_view stored, std::size_t maxUnits);

// How many units a cell `width` pixels wide can show at most: no glyph that
// shows is narrower than one pixel; a margin covers zero-width marks.
std::size_t CellDisplayLimit(int width);

}  // namespace kit
