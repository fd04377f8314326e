#include "nk2/ExportFileNames.h"

#include <string>
#include <utility>

namespace {

const char16_t kExtension[] = u".vcf";
const char16_t kEmptyStem[] = u"tmp";

bool IsForbidden(char16_t c)
{
    return c < 0x20 || c == u'<' || c == u'>' || c == u':' || c == u'"' || c == u'/' || c == u'\\' || c == u'|' ||
           c == u'?' || c == u'*' || c == 0x7F;
}

char16_t AsciiLower(char16_t c)
{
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
    while (begin < end && (s[begin] == u' ' || s[begin] == u'.'))
        ++begin;
    while (end > begin && (s[end - 1] == u' ' || s[end - 1] == u'.'))
        --end;
    return s.substr(begin, end - begin);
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
        if (IsLowSurrogate(stem[cut]))
            --cut;  // keep the pair whole
        stem = Trim(stem.substr(0, cut));
    }
    if (IsDeviceName(stem))
        stem.insert(stem.begin(), u'_');
    return stem;
}

CVCardFileNamer::CVCardFileNamer(std::u16string folder, std::function<bool(const std::u16string&)> exists)
    : m_folder(std::move(folder)), m_exists(std::move(exists))
{
    if (!m_folder.empty() && m_folder.back() != u'\\' && m_folder.back() != u'/')
        m_folder += u'\\';
}

std::u16string CVCardFileNamer::NextPath(const std::u16string& entryText)
{
    std::u16string stem = SanitizeFileStem(entryText);
    if (stem.empty())
        stem = kEmptyStem;
    std::u16string path = m_folder + stem + kExtension;
    for (unsigned n = 1; m_given.count(Lower(path)) || (m_exists && m_exists(path)); ++n) {
        std::u16string number;
        for (unsigned v = n; v; v /= 10)
            number.insert(number.begin(), static_cast<char16_t>(u'0' + v % 10));
        path = m_folder + stem + number + kExtension;
    }
    m_given.insert(Lower(path));
    return path;
}
