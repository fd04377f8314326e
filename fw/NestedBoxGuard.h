// While a modal box is open, the thread's boxes opened before it take no
// input. Otherwise an earlier box answered first would end under the later
// one and, as it closes, enable its owner (the main window) beneath that box.
#pragma once

#include <windows.h>

#include <vector>

namespace fw {

class NestedBoxGuard {
public:
    // owner: the new box's owner, which the box disables itself.
    explicit NestedBoxGuard(HWND owner);
    ~NestedBoxGuard();
    NestedBoxGuard(const NestedBoxGuard&) = delete;
    NestedBoxGuard& operator=(const NestedBoxGuard&) = delete;

    // The owner for a box asked to be owned by requested: while another box
    // of this thread holds requested disabled, that box (the active one), so
    // that closing the new box enables that box and not the window beneath.
    static HWND ModalOwnerFor(HWND requested);

private:
    std::vector<HWND> m_disabled;
};

}  // namespace fw
