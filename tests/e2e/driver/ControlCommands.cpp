/*
 * Two subcommands print the texts of a list-view or tree-view that lives in another process, named
 * by --hwnd. They print plain lines as the rows are read or, with --json, one JSON array once all
 * rows are gathered. Each one checks its options first, returns kExitUsage for bad options and
 * what Fail returns when the control cannot be read.
 */
#include <windows.h>

#include "Commands.h"
#include "Json.h"
#include "RemoteListView.h"
#include "RemoteTreeView.h"

namespace e2e {

int ListViewTexts(const Args& args)
{
    if (!CheckOptions(args, {L"hwnd", L"column", L"all-columns", L"json"}) || !args.Has(L"hwnd"))
        return kExitUsage;
    RemoteListView list(args.Hwnd(L"hwnd"));
    if (!list.Ok())
        return Fail(L"cannot reach the list's process");
    // A negative count means the list did not answer, which is different from an empty list.
    int count = list.ItemCount();
    if (count < 0)
        return Fail(L"the list does not answer");
    // With --all-columns, the range runs from --column to the last column. So "--column 2" on a
    // five-column list reads columns 2 to 4. If ColumnCount gives 0 and --column is absent, each
    // row gets no texts.
    int first = static_cast<int>(args.Number(L"column", 0));
    int last = args.Has(L"all-columns") ? list.ColumnCount() - 1 : first;
    std::vector<std::string> rows;
    for (int item = 0; item < count; ++item) {
        std::vector<std::wstring> texts;
        for (int column = first; column <= last; ++column)
            texts.push_back(list.ItemText(item, column));
        if (args.Has(L"json")) {
            std::vector<std::string> cells;
            for (const auto& text : texts)
                cells.push_back(JsonString(text));
            JsonObject row;
            // Each JSON row holds the item index, its texts in column order and whether the item
            // is selected.
            row.Add("index", item).AddRaw("texts", JsonArray(cells)).AddBool("selected", list.IsSelected(item));
            rows.push_back(row.Str());
        } else {
            // Plain output: one line an item, columns split by tabs.
            std::wstring line;
            for (size_t i = 0; i < texts.size(); ++i)
                line += (i ? L"\t" : L"") + texts[i];
            PrintLine(line);
        }
    }
    // JSON rows are only collected in the loop and printed here as one array.
    if (args.Has(L"json"))
        PrintLine(JsonArray(rows));
    return kExitOk;
}

int TreeViewTexts(const Args& args)
{
    if (!CheckOptions(args, {L"hwnd", L"json"}) || !args.Has(L"hwnd"))
        return kExitUsage;
    std::vector<TreeItem> items;
    // Items come back in the order ReadRemoteTree gives; depth alone shows the nesting.
    if (!ReadRemoteTree(args.Hwnd(L"hwnd"), items))
        return Fail(L"cannot read the tree");
    std::vector<std::string> rows;
    for (const TreeItem& item : items) {
        if (args.Has(L"json")) {
            JsonObject row;
            row.Add("depth", item.depth)
                .Add("text", item.text)
                .AddBool("selected", item.selected)
                .AddBool("expanded", item.expanded);
            rows.push_back(row.Str());
        } else {
            // Plain output: two spaces of indent a level.
            PrintLine(std::wstring(static_cast<size_t>(item.depth) * 2, L' ') + item.text);
        }
    }
    if (args.Has(L"json"))
        PrintLine(JsonArray(rows));
    return kExitOk;
}

}  // namespace e2e
