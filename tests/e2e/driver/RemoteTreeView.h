// Reads every item of a tree view that belongs to another process, in display
// order (depth first).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

struct TreeItem {
    int depth = 0;
    std::wstring text;
    bool selected = false;
    bool expanded = false;
};

// False when the tree's process could not be reached.
bool ReadRemoteTree(HWND tree, std::vector<TreeItem>& items);

}  // namespace e2e
