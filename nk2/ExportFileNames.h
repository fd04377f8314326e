// Names for the exported vCard files, made from entry texts so that no name
// can leave the chosen folder, be a device name or overwrite a file.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The text made safe as the stem of a file name: no path separators, no
// characters Windows refuses, no leading or trailing dots or blanks, no
// device name (CON, NUL, COM1, ...), at most kMaxStemLength units. May be empty.
std::u16string SanitizeFileStem(const std::u16string& text);

constexpr std::size_t kMaxStemLength = 100;

// Names the vCard files of one export into one folder. Knows the names that
// the folder held when the export began, the names it gave and the names
// reserved for other files, and never gives one of them again. A taken name
// is numbered one above the highest number that its stem carries, so naming
// costs no probing of the disk, however many earlier exports the folder holds.
class CVCardFileNamer {
public:
    // namesInFolder: the names (without the folder) of the files already there.
    CVCardFileNamer(std::u16string folder, const std::vector<std::u16string>& namesInFolder = {});

    // A path that no card may take (the table); ignored when it lies in
    // another folder.
    void Reserve(const std::u16string& path);

    // A full path in the folder that is neither known to exist nor given or
    // reserved before: stem.vcf, else stemN.vcf; an empty stem becomes "tmp".
    // A path that turns out to exist on disk after all is simply asked for
    // again: the next answer for the same text carries the next number.
    std::u16string NextPath(const std::u16string& entryText);

private:
    void Take(const std::u16string& name);

    std::u16string m_folder;
    // Lower-case (Windows names ignore case): every name taken, and for a
    // stem the highest N of the taken names stemN.vcf.
    std::unordered_set<std::u16string> m_taken;
    std::unordered_map<std::u16string, std::uint32_t> m_highest;
};
