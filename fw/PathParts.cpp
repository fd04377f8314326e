/*
 * Splits paths at the last '\\' or '/' and file names at the last dot, using plain reverse
 * searches over the string.
 */
#include "fw/PathParts.h"

namespace fw {

PathSplit SplitPath(const std::wstring& path)
{
    PathSplit split;
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) {
        split.name = path;
        return split;
    }
    split.hasFolder = true;
    split.folder = path.substr(0, slash);
    // A trailing separator leaves the name empty: "a\\" gives folder "a" and name "".
    split.name = path.substr(slash + 1);
    return split;
}

std::wstring FileNameOf(const std::wstring& path)
{
    return SplitPath(path).name;
}

std::wstring StemOf(const std::wstring& name)
{
    // With no dot rfind gives npos, and substr(0, npos) keeps the whole name.
    return name.substr(0, name.rfind(L'.'));
}

std::wstring ExtensionOf(const std::wstring& name)
{
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

}  // namespace fw
