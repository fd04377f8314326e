// The program's static objects, in this order: the single-instance mark is
// made before the application object.
#include <windows.h>

#include "app/InstanceMutex.h"
#include "app/QuillarnApp.h"
#include "fw/SystemLibrary.h"
#include "fw/WinApp.h"

CInstanceMutex g_instanceMutex(kInstanceMutexName);
CQuillarnApp theApp;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int cmdShow)
{
    // Before anything loads a library by name.
    fw::RestrictLibrarySearch();
    return fw::WinMainEntry(instance, cmdShow);
}
