// The cache files a random run hands the program, kept byte for byte to show
// that the program never changed one.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

class CacheFiles {
public:
    // Reads every file; false (and the reason) when one cannot be read.
    bool Take(const std::vector<std::wstring>& paths, std::wstring* error);
    // Empty while every file is as taken; otherwise what changed. A file that
    // cannot be read now (the program holds it without sharing) is looked at
    // again the next time, unless mustRead.
    std::wstring Changed(bool mustRead) const;
    const std::vector<std::wstring>& Paths() const { return m_paths; }

private:
    struct Kept {
        std::string bytes;
        FILETIME written{};
    };
    std::vector<std::wstring> m_paths;
    std::vector<Kept> m_kept;
};

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::wstring& path, std::string* bytes);
// The lines of a UTF-8 text file, without their line ends; blank lines skipped.
std::vector<std::wstring> ReadUtf8Lines(const std::wstring& path);

}  // namespace e2e
