// The save-file prompt of the Log command: no owner window, and it asks
// before it replaces a file.
#pragma once

#include <windows.h>
#include <commdlg.h>

class CSaveFileDlg {
public:
    CSaveFileDlg();

    // filter: "Name|*.ext||"; title may be null. Nonzero when a name was chosen.
    int DoModal(const wchar_t* filter, const wchar_t* defaultExt, const wchar_t* title);

    OPENFILENAMEW m_ofn;
    wchar_t m_szFileTitle[2600];
    wchar_t m_szFileName[2600];
};
