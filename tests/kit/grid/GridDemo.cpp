// Shows the result grid filled with cache-like rows, sorted and filtered as
// the command line asks, for a set time: screenshots of it are looked at.
//   grid_demo ROWS SECONDS [SORT_COLUMN [DESCENDING]] [FILTER_COLUMN FILTER_TEXT] [SELECT_POSITION]
#include <windows.h>

#include <shellapi.h>

#include <cstdlib>
#include <string>

#include "GridTestSupport.h"
#include "results/BrisoltGridCtrl.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    auto arg = [&](int i, int fallback) { return i < argc ? std::wcstol(argv[i], nullptr, 10) : fallback; };
    const int rows = arg(1, 1000);
    const int seconds = arg(2, 5);
    const int sortColumn = arg(3, -1);
    const bool descending = arg(4, 0) != 0;
    const int filterColumn = arg(5, -1);
    const std::wstring filterText = argc > 6 ? argv[6] : L"";
    const int select = arg(7, -1);

    gridtest::Host host;
    if (!host.Create(1260, 760, L"Result grid")) return 1;
    RECT client;
    host.GetClientRect(&client);
    CBrisoltGridCtrl grid;
    if (!grid.Create(WS_CHILD | WS_VISIBLE, client, &host, 1)) return 2;
    auto texts = gridtest::CacheRows(rows);
    if (rows > 3) {
        // A few rows of the awkward kind: line breaks, other scripts, a long text.
        texts[1][1] = u"Line one\r\nline two\tand a tab";
        texts[2][1] = u"\u0410\u043D\u043D\u0430 \u0418\u0432\u0430\u043D\u043E\u0432\u0430 \u03A3\u03BF\u03C6\u03AF\u03B1";
        texts[3][1] = u"\u05E9\u05DC\u05D5\u05DD \u4E2D\u6587 caf\u00E9";
        texts[3][4] = std::u16string(100000, u'w');
    }
    gridtest::AddRows(grid, texts);
    gridtest::PumpUntilPlaced(grid);
    if (sortColumn >= 0) {
        gridtest::LeftClick(grid, gridtest::HeaderPoint(grid, sortColumn));
        if (descending) gridtest::LeftClick(grid, gridtest::HeaderPoint(grid, sortColumn));
    }
    if (filterColumn >= 0) {
        HWND box = grid.GetFilterBox(filterColumn);
        ::SetFocus(box);
        gridtest::Type(box, filterText);
    }
    if (select >= 0) gridtest::LeftClick(grid, gridtest::CellPoint(grid, select, 2));
    gridtest::Pump(seconds * 1000);
    return 0;
}
