/*
 * Defines the list's message map with no entries of its own.
 */
#include "kit/controls/ListCtrl.h"

namespace kit {

FW_BEGIN_MESSAGE_MAP(ListCtrl, fw::ListCtrl)
FW_END_MESSAGE_MAP()

}  // namespace kit
