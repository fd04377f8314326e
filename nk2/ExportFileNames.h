// Names for the exported vCard files, made from entry texts so that no name
// can leave the chosen folder, be a device name or overwrite a file.
#pragma once

#include <functional>
#include <set>
#include <string>

// The text made safe as the stem of a file name: no path separators, no
// characters Windows refuses, no leading or trailing dots or blanks, no
// device name (CON, NUL, COM1, ...), at most kMaxStemLength units. May be empty.
std::u16string SanitizeFileStem(const std::u16string& text);

constexpr std::size_t kMaxStemLength = 100;

class CVCardFileNamer {
public:
    // exists: whether a path is taken already on disk.
    CVCardFileNamer(std::u16string folder, std::function<bool(const std::u16string&)> exists);

    // A full path in the folder that neither exists nor was given before:
    // stem.vcf, else stem1.vcf, stem2.vcf, ...; an empty stem becomes "tmp".
    std::u16string NextPath(const std::u16string& entryText);

private:
    std::u16string m_folder;
    std::function<bool(const std::u16string&)> m_exists;
    std::set<std::u16string> m_given;  // lower-case: Windows names ignore case
};
