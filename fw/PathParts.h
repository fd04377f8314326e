// A path split at its last separator ('\\' or '/'), and a file name split at
// its last dot: the one place that knows how, for every command and dialog.
#pragma once

#include <string>

namespace fw {

struct PathSplit {
    bool hasFolder = false;  // a separator was found
    std::wstring folder;     // before the last separator, without it
    std::wstring name;       // after it; the whole path when there is none
};

PathSplit SplitPath(const std::wstring& path);
// The name after the last separator ("C:\\a\\b.nk2" -> "b.nk2").
std::wstring FileNameOf(const std::wstring& path);
// A file name without its last extension ("b.tar.gz" -> "b.tar"; "b" -> "b").
std::wstring StemOf(const std::wstring& name);
// A file name's last extension without the dot ("b.csv" -> "csv"; "b" -> "").
std::wstring ExtensionOf(const std::wstring& name);

}  // namespace fw
