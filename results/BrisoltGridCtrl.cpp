/*
 * Sets up the result grid once its window exists: a sortable header, a row header, read-only
 * whole-row single selection, the eight columns, and a filter bar over all of them. Left and right
 * clicks let the base grid act first and then select the row under the pointer, so a right click
 * also moves the selection.
 */
#include "results/BrisoltGridCtrl.h"

#include <vector>

namespace {

struct ColumnSpec {
    const wchar_t* title;
    int width;
};

constexpr ColumnSpec kColumns[] = {
    {L"Search String", 200}, {L"Display Name", 200}, {L"Address Type", 200}, {L"Email/Exchange string", 150},
    {L"SMTP Address", 200},  {L"Account Name", 200}, {L"Entry ID", 200},     {L"DropDown Name", 200},
};

constexpr DWORD kHeaderOptions = kit::kGridHeaderSort;
// All bits are set, so every row-header option is turned on.
constexpr DWORD kAllRowHeaderOptions = static_cast<DWORD>(-1);
constexpr int kRowHeaderWidth = 30;

}  // namespace

FW_IMPLEMENT_DYNAMIC(CBrisoltGridCtrl, kit::GridCtrl)

FW_BEGIN_MESSAGE_MAP(CBrisoltGridCtrl, kit::GridCtrl)
FW_ON_WM_LBUTTONDOWN()
FW_ON_WM_CREATE()
FW_ON_WM_RBUTTONDOWN()
FW_END_MESSAGE_MAP()

CBrisoltGridCtrl::CBrisoltGridCtrl() = default;

CBrisoltGridCtrl::~CBrisoltGridCtrl() = default;

int CBrisoltGridCtrl::OnCreate(CREATESTRUCTW* cs) {
    if (kit::GridCtrl::OnCreate(cs) == -1) return -1;
    EnableMarkSortedColumn(TRUE, FALSE);
    EnableHeader(TRUE, kHeaderOptions);
    EnableRowHeader(TRUE, kAllRowHeaderOptions, kRowHeaderWidth);
    // Read-only first: the grid takes whole-row selection only then.
    SetReadOnly(TRUE);
    SetWholeRowSel(TRUE);
    SetSingleSel(TRUE);
    // The indexes of the columns that get a filter box; the loop adds each one, 0 to 7.
    std::vector<int> filtered;
    for (int i = 0; i < static_cast<int>(sizeof kColumns / sizeof kColumns[0]); ++i) {
        InsertColumn(i, kColumns[i].title, kColumns[i].width, -1);
        filtered.push_back(i);
    }
    EnableToolTips(FALSE);
    EnableFilterBar(TRUE, L"<Filter>", FALSE, filtered);
    return 0;
}

void CBrisoltGridCtrl::OnLButtonDown(UINT flags, POINT point) {
    kit::GridCtrl::OnLButtonDown(flags, point);
    SelectRowUnder(point);
}

void CBrisoltGridCtrl::OnRButtonDown(UINT flags, POINT point) {
    kit::GridCtrl::OnRButtonDown(flags, point);
    SelectRowUnder(point);
}

void CBrisoltGridCtrl::SelectRowUnder(POINT point) {
    // Over the header, the filter row or below the last row: no row.
    const int row = HitTestRow(point);
    if (row < 0) return;
    // Only one row ends up selected, since single selection was set at creation.
    SelectRow(row, TRUE);
}
