// The workspace's managers that no part of the kit uses: it starts each once
// and deletes it with itself.
#pragma once

#include "kit/base/WorkspaceService.h"

namespace kit {

// Context menus by name. The program opens no context menu anywhere, so it
// registers none: the manager holds nothing.
class ContextMenuManager : public WorkspaceService<ContextMenuManager> {};

// The shell's folders and names. The program browses no shell folder (its
// file dialogs are the system's own): the manager holds nothing.
class ShellManager : public WorkspaceService<ShellManager> {};

// User-defined shortcuts. The program lets no key be changed; its
// accelerators are the frame's table as loaded: the manager holds nothing.
class KeyboardManager : public WorkspaceService<KeyboardManager> {};

}  // namespace kit
