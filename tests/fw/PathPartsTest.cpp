/*
 * Checks fw::SplitPath and fw::FileNameOf against a table of paths, then fw::StemOf and
 * fw::ExtensionOf against a table of names; each failure prints its input. hasFolder, not an empty
 * folder string, tells whether a separator was found: "\cache.nk2" has a folder that is empty.
 */
#include "fw/PathParts.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const wchar_t* path;
    bool hasFolder;
    const wchar_t* folder;
    const wchar_t* name;
};

TEST(PathParts, SplitsAtTheLastSeparatorOfEitherKind)
{
    const SplitCase cases[] = {
        {L"C:\\Users\\a\\cache.nk2", true, L"C:\\Users\\a", L"cache.nk2"},
        {L"C:/Users/a\\b/cache.nk2", true, L"C:/Users/a\\b", L"cache.nk2"},
        {L"cache.nk2", false, L"", L"cache.nk2"},
        {L"\\cache.nk2", true, L"", L"cache.nk2"},
        {L"C:\\folder\\", true, L"C:\\folder", L""},
        {L"", false, L"", L""},
    };
    for (const SplitCase& c : cases) {
        const fw::PathSplit split = fw::SplitPath(c.path);
        EXPECT_EQ(split.hasFolder, c.hasFolder) << c.path;
        EXPECT_EQ(split.folder, c.folder) << c.path;
        EXPECT_EQ(split.name, c.name) << c.path;
        EXPECT_EQ(fw::FileNameOf(c.path), c.name) << c.path;
    }
}

// The last dot splits and neither part keeps it: "a.b.csv" keeps "a.b" as stem, a leading dot
// leaves an empty stem and a trailing dot an empty extension.
TEST(PathParts, StemAndExtensionSplitAtTheLastDot)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* stem;
        const wchar_t* extension;
    };
    const Case cases[] = {
        {L"cache.nk2", L"cache", L"nk2"},
        {L"a.b.csv", L"a.b", L"csv"},
        {L"noext", L"noext", L""},
        {L".csv", L"", L"csv"},
        {L"trailing.", L"trailing", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fw::StemOf(c.name), c.stem) << c.name;
        EXPECT_EQ(fw::ExtensionOf(c.name), c.extension) << c.name;
    }
}

}  // namespace
