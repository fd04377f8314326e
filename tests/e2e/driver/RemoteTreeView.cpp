/*
 * Walks a tree view that belongs to another process and returns each item's depth, text, selected
 * state and expanded state. ReadRemoteTree allocates one RemoteBuffer for the whole walk. For each
 * handle, ReadItem writes a TVITEMW whose text pointer lies later in that buffer, sends
 * TVM_GETITEMW and reads the structure and text back. Next asks for the root, sibling or child
 * handle and gives null on failure or time-out, which ends that branch.
 */
#include "RemoteTreeView.h"

#include <commctrl.h>

#include "RemoteBuffer.h"

namespace e2e {

namespace {

constexpr int kTextChars = 4096;
constexpr size_t kTextOffset = (sizeof(TVITEMW) + 15) & ~size_t{15};
constexpr UINT kTimeoutMs = 5000;
constexpr int kMaxItems = 100000;  // a guard against a tree that changes while walked

HTREEITEM Next(HWND tree, UINT relation, HTREEITEM item)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item), SMTO_ABORTIFHUNG,
                             kTimeoutMs, &result))
        return nullptr;
    return reinterpret_cast<HTREEITEM>(result);
}

bool ReadItem(HWND tree, RemoteBuffer& buffer, HTREEITEM handle, TreeItem& item)
{
    TVITEMW request{};
    request.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_STATE;
    request.hItem = handle;
    request.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
    request.cchTextMax = kTextChars;
    request.pszText = reinterpret_cast<LPWSTR>(buffer.At(kTextOffset));
    wchar_t empty = 0;
    if (!buffer.Write(0, &request, sizeof request) || !buffer.Write(kTextOffset, &empty, sizeof empty))
        return false;
    DWORD_PTR ok = 0;
    if (!SendMessageTimeoutW(tree, TVM_GETITEMW, 0, static_cast<LPARAM>(buffer.At(0)), SMTO_ABORTIFHUNG,
                             kTimeoutMs, &ok) ||
        !ok)
        return false;
    TVITEMW answer{};
    std::wstring text(kTextChars, L'\0');
    if (!buffer.Read(0, &answer, sizeof answer) || !buffer.Read(kTextOffset, &text[0], text.size() * sizeof(wchar_t)))
        return false;
    // The whole buffer is read, so the text is cut at the first null. The empty string written
    // beforehand keeps an item without text empty.
    text.resize(wcsnlen(text.c_str(), text.size()));
    item.text = text;
    item.selected = (answer.state & TVIS_SELECTED) != 0;
    item.expanded = (answer.state & TVIS_EXPANDED) != 0;
    return true;
}

}  // namespace

bool ReadRemoteTree(HWND tree, std::vector<TreeItem>& items)
{
    RemoteBuffer buffer(tree, kTextOffset + kTextChars * sizeof(wchar_t));
    if (!buffer.Ok())
        return false;
    // Walk with an explicit stack of siblings-to-come, so deep trees need no recursion.
    std::vector<std::pair<HTREEITEM, int>> pending;
    if (HTREEITEM root = Next(tree, TVGN_ROOT, nullptr))
        pending.push_back({root, 0});
    // The sibling is pushed before the child, so the child pops first and a parent's subtree comes
    // out before its next sibling. For example, roots A (children A1, A2) and B give A, A1, A2, B
    // with depths 0, 1, 1, 0. Reaching kMaxItems stops the walk and returns true with a partial
    // list.
    while (!pending.empty() && static_cast<int>(items.size()) < kMaxItems) {
        auto [handle, depth] = pending.back();
        pending.pop_back();
        TreeItem item;
        item.depth = depth;
        if (!ReadItem(tree, buffer, handle, item))
            return false;
        items.push_back(item);
        if (HTREEITEM sibling = Next(tree, TVGN_NEXT, handle))
            pending.push_back({sibling, depth});
        if (HTREEITEM child = Next(tree, TVGN_CHILD, handle))
            pending.push_back({child, depth + 1});
    }
    return true;
}

}  // namespace e2e
