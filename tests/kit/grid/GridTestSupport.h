// Driving a grid window in the test's own thread: a host window, the
// message pump, clicks and typing as the system delivers them, and rows
// shaped like a nickname cache's.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "fw/Wnd.h"
#include "kit/grid/GridCtrl.h"

namespace gridtest {

typedef std::array<std::u16string, 8> RowTexts;

// A top-level window to hold a grid; counts the context-menu requests
// that reach it.
class Host : public fw::Wnd {
    FW_DECLARE_MESSAGE_MAP()
public:
    bool Create(int width, int height, const wchar_t* title = L"Grid test");
    void OnContextMenu(HWND, POINT) { ++contextMenus; }
    int contextMenus = 0;
};

// Handles every waiting message, then goes on for waitMs more.
void Pump(int waitMs = 0);
// Pumps until the grid has placed every row it was given.
void PumpUntilPlaced(const kit::GridCtrl& grid);

void Click(HWND wnd, UINT down, UINT up, POINT at, WPARAM keys = 0);
void LeftClick(HWND wnd, POINT at, WPARAM keys = 0);
void RightClick(HWND wnd, POINT at, WPARAM keys = 0);
void Key(HWND wnd, UINT key);
void Type(HWND wnd, const std::wstring& text);

POINT HeaderPoint(const kit::GridCtrl& grid, int column);
POINT CellPoint(const kit::GridCtrl& grid, int position, int column);
POINT RowHeaderPoint(const kit::GridCtrl& grid, int position);

// The texts of one column of the rows shown, top to bottom.
std::vector<std::u16string> ShownColumn(const kit::GridCtrl& grid, int column);

// Rows like a cache's: search string, display name, address type,
// address, SMTP address, account, entry id, drop-down name.
std::vector<RowTexts> CacheRows(int count, unsigned seed = 1);
void AddRows(kit::GridCtrl& grid, const std::vector<RowTexts>& rows);

std::string Narrow(const std::u16string& text);

}  // namespace gridtest
