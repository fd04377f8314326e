/*
 * Converts 8-bit text to UTF-16, either into a string or into a caller's buffer. On Windows, the
 * string version asks MultiByteToWideChar for the needed length, sizes the string, and fills it
 * through the buffer version. Elsewhere, each byte maps to exactly one unit, with 0x80..0x9F taken
 * from a table. Empty input fails in both builds.
 */
#include "fw/AnsiText.h"

#include <climits>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fw {

#ifdef _WIN32

bool AnsiToUtf16(const char* bytes, std::size_t count, std::u16string& text)
{
    text.clear();
    // The API takes an int count, so anything above INT_MAX is refused rather than truncated.
    if (count == 0 || count > static_cast<std::size_t>(INT_MAX))
        return false;
    const int n = static_cast<int>(count);
    const int wide = ::MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, n, nullptr, 0);
    if (wide <= 0)
        return false;
    text.resize(static_cast<std::size_t>(wide));
    // A second pass that returns a different length counts as failure, and the string is emptied
    // rather than left partly filled.
    if (AnsiToUtf16(bytes, count, &text[0], text.size()) != text.size()) {
        text.clear();
        return false;
    }
    return true;
}

std::size_t AnsiToUtf16(const char* bytes, std::size_t count, char16_t* out, std::size_t capacity)
{
    if (count == 0 || count > static_cast<std::size_t>(INT_MAX) || capacity == 0)
        return 0;
    // The API takes an int room, so a larger buffer is offered as INT_MAX units.
    const int room = capacity > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(capacity);
    const int wide =
        ::MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, static_cast<int>(count), reinterpret_cast<wchar_t*>(out), room);
    return wide > 0 ? static_cast<std::size_t>(wide) : 0;
}

#else

namespace {

// 0x80..0x9F of Windows-1252; the five bytes it leaves undefined map to the
// C1 control of the same value, as Windows maps them.
const char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

bool AnsiToUtf16(const char* bytes, std::size_t count, std::u16string& text)
{
    text.clear();
    if (count == 0)
        return false;
    // One unit per byte, so a buffer of exactly count units is always enough here.
    text.resize(count);
    AnsiToUtf16(bytes, count, &text[0], count);
    return true;
}

std::size_t AnsiToUtf16(const char* bytes, std::size_t count, char16_t* out, std::size_t capacity)
{
    // Out needs at least count units: 5 bytes into a room of 4 returns 0 and writes nothing.
    if (count == 0 || count > capacity)
        return 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? kHighControls[b - 0x80] : static_cast<char16_t>(b);
    }
    return count;
}

#endif

}  // namespace fw
