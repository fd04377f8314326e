// The kit's list control base: the system's list view as the kit's panes
// and dialogs use it. It adds a message map of its own for derived lists.
#pragma once

#include "fw/ListCtrl.h"

namespace kit {

class ListCtrl : public fw::ListCtrl {
    FW_DECLARE_MESSAGE_MAP()
public:
    int GetTopIndex() const { return ListView_GetTopIndex(m_hWnd); }
    UINT GetSelectedCount() const { return ListView_GetSelectedCount(m_hWnd); }
};

}  // namespace kit
