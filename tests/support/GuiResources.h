// Live GDI objects and windows of this process, also under Wine, and the one
// leak check that the tests share.
#pragma once

#include <windows.h>

// 0 only when the count cannot be read here; never a real count.
DWORD CountGdiObjects();
// The process's windows, top-level and child. Menus, cursors and icons are
// not counted: Wine gives no count of them.
DWORD CountProcessWindows();

// Counts at construction; Expect compares the growth since. A count that
// reads 0 fails the test: a leak check must never pass on a blind counter.
class GuiLeakCheck {
public:
    GuiLeakCheck();
    // Growth allowed for one-off objects the system makes on its own.
    void Expect(DWORD moreGdi, DWORD moreWindows, const char* what) const;

private:
    DWORD m_gdi;
    DWORD m_windows;
};
