// Live GDI objects and user objects of this process, also under Wine.
#pragma once

#include <windows.h>

DWORD CountGdiObjects();
DWORD CountUserObjects();
