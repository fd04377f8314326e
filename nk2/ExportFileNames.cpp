/*
 * Turns entry texts into vCard file names inside one folder. SanitizeFileStem removes what Windows
 * refuses in a name. CVCardFileNamer keeps a lower-cased set of every name it has listed, reserved
 * or given, and for each stem the highest trailing number among them. This lets NextPath choose
 * stem.vcf or the next free stemN.vcf without touching the disk.
 */
#include "nk2/ExportFileNames.h"

#include <string>
#include <utility>

namespace {

const char16_t kExtension[] = u".vcf";
const char16_t kEmptyStem[] = u"tmp";

// Control characters, DEL, path separators and the characters Windows forbids in file names.
bool IsForbidden(char16_t c)
{
    return c < 0x20 || c == u'<' || c == u'>' || c == u':' || c == u'"' || c == u'/' || c == u'\\' || c == u'|' ||
           c == u'?' || c == u'*' || c == 0x7F;
}

char16_t AsciiLower(char16_t c)
{
    // Only A to Z are folded, so names that differ only in other letters' case count as distinct.
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}

std::u16string Lower(const std::u16string& s)
{
    std::u16string out(s);
    for (auto& c : out)
        c = AsciiLower(c);
    return out;
}

bool IsDeviceName(const std::u16string& stem)
{
    // Windows treats "nul.txt" and "com1 " as the device too: test the part
    // before the first dot, blanks trimmed.
    std::u16string base = Lower(stem.substr(0, stem.find(u'.')));
    while (!base.empty() && base.back() == u' ')
        base.pop_back();
    static const char16_t* const kNames[] = {u"con", u"prn", u"aux", u"nul", u"clock$", u"conin$", u"conout$"};
    for (const char16_t* name : kNames)
        if (base == name)
            return true;
    // Example: com1 and LPT9 are device names, but com10 is not, since it has five units.
    if (base.size() == 4 && (base.compare(0, 3, u"com") == 0 || base.compare(0, 3, u"lpt") == 0)) {
        const char16_t d = base[3];
        // Digits and the superscript digits Windows also reserves.
        return (d >= u'0' && d <= u'9') || d == 0x00B9 || d == 0x00B2 || d == 0x00B3;
    }
    return false;
}

std::u16string Trim(const std::u16string& s)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
    // Dots and blanks go from both ends, so " .a b. " becomes "a b".
    while (begin < end && (s[begin] == u' ' || s[begin] == u'.'))
        ++begin;
    while (end > begin && (s[end - 1] == u' ' || s[end - 1] == u'.'))
        --end;
    return s.substr(begin, end - begin);
}

std::u16string DecimalText(std::uint32_t value)
{
    std::u16string digits;
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value);
    return digits;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string SanitizeFileStem(const std::u16string& text)
{
    std::u16string stem;
    stem.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A well-formed surrogate pair is copied whole; a lone surrogate becomes an underscore, as
        // a forbidden character does.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            stem += c;
            stem += text[++i];
        } else if (IsForbidden(c) || IsHighSurrogate(c) || IsLowSurrogate(c)) {
            stem += u'_';
        } else {
            stem += c;
        }
    }
    stem = Trim(stem);
    if (stem.size() > kMaxStemLength) {
        std::size_t cut = kMaxStemLength;
        // If cutting at 100 units would split a pair, the cut moves back one unit, so the pair's
        // high half is dropped as well.
        if (IsLowSurrogate(stem[cut]))
            --cut;  // keep the pair whole
        // Trimmed again because the cut may leave a trailing dot or blank.
        stem = Trim(stem.substr(0, cut));
    }
    // Checked after the cut, since trimming a long text such as "con" followed by many blanks can
    // leave a device name.
    if (IsDeviceName(stem))
        stem.insert(stem.begin(), u'_');
    return stem;
}

CVCardFileNamer::CVCardFileNamer(std::u16string folder, const std::vector<std::u16string>& namesInFolder)
    : m_folder(std::move(folder))
{
    // A separator is appended so that NextPath can join folder and name directly and Reserve can
    // compare folders in the same form; an empty folder stays empty.
    if (!m_folder.empty() && m_folder.back() != u'\\' && m_folder.back() != u'/')
        m_folder += u'\\';
    m_taken.reserve(namesInFolder.size());
    for (const std::u16string& name : namesInFolder)
        Take(Lower(name));
}

void CVCardFileNamer::Reserve(const std::u16string& path)
{
    const std::size_t slash = path.find_last_of(u"\\/");
    const std::u16string folder = slash == std::u16string::npos ? std::u16string() : path.substr(0, slash + 1);
    if (Lower(folder) == Lower(m_folder))
        Take(Lower(path.substr(folder.size())));
}

void CVCardFileNamer::Take(const std::u16string& name)
{
    m_taken.insert(name);
    // "stem12.vcf" is stem "stem1" numbered 2 as well as "stem" numbered 12:
    // every split of the trailing digits (no leading zero, at most nine).
    const std::size_t extension = std::char_traits<char16_t>::length(kExtension);
    if (name.size() <= extension || name.compare(name.size() - extension, extension, kExtension) != 0)
        return;
    const std::size_t end = name.size() - extension;
    std::size_t begin = end;
    // At most nine digits are gathered, so the number always fits in 32 bits.
    while (begin > 0 && end - begin < 9 && name[begin - 1] >= u'0' && name[begin - 1] <= u'9')
        --begin;
    // Example: stem12.vcf records 12 for "stem" and 2 for "stem1"; a split that starts at a zero
    // is skipped.
    for (std::size_t split = begin; split < end; ++split) {
        if (name[split] == u'0')
            continue;
        std::uint32_t number = 0;
        for (std::size_t i = split; i < end; ++i)
            number = number * 10 + static_cast<std::uint32_t>(name[i] - u'0');
        std::uint32_t& highest = m_highest[name.substr(0, split)];
        if (number > highest)
            highest = number;
    }
}

std::u16string CVCardFileNamer::NextPath(const std::u16string& entryText)
{
    std::u16string stem = SanitizeFileStem(entryText);
    if (stem.empty())
        stem = kEmptyStem;
    std::u16string name = stem + kExtension;
    if (m_taken.count(Lower(name))) {
        const auto highest = m_highest.find(Lower(stem));
        // Example: with anna.vcf and anna3.vcf taken, n starts at 4. A stem with no numbered name
        // starts at 1, and the loop still steps past any taken name.
        std::uint32_t n = highest == m_highest.end() ? 1 : highest->second + 1;
        do {
            name = stem + DecimalText(n++) + kExtension;
        } while (m_taken.count(Lower(name)));
    }
    // Taking the returned name means a later call for the same text never gets it again, and it
    // raises the stem's highest number.
    Take(Lower(name));
    return m_folder + name;
}
