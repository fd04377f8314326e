// e2e_standin: a small window shaped like the real program's (a log list, a
// folder tree, message boxes captioned "Nestorel", an open dialog, exit code 16)
// so that the end-to-end driver can be tested before and beside the program.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <ole2.h>
#include <shellapi.h>

#include <string>

namespace {

constexpr int kIdMessage = 101;   // button: the notice box
constexpr int kIdOpen = 102;      // button: the open dialog, the path into the list
constexpr int kIdQuit = 103;      // command: end at once with 16
constexpr int kIdWebPage = 104;   // command: ShellExecuteW of the web page
constexpr int kIdHelp = 105;      // command: ShellExecuteW of the help file named on the command line
constexpr int kIdList = 201;
constexpr int kIdTree = 202;
constexpr int kExitCode = 16;
// The caption of the main window and of every message box, so a caption filter matches all of
// them.
constexpr wchar_t kCaption[] = L"Nestorel";
constexpr wchar_t kWebPage[] = L"https://www.example.com/recovery/pellwyn.html";
// Its own names, so that it never meets the real program's mutex or settings.
constexpr wchar_t kMutexName[] = L"Global\\{NESTOREL_E2E_STANDIN_RUNNING}";
constexpr wchar_t kSettingsKey[] = L"Software\\NestorelE2E\\Standin";

// Both controls are set in CreateChildren during WM_CREATE; AddLine and AddNode use them and must
// not run before that.
HWND g_list;
HWND g_tree;
// The whole command line, which the help command opens.
std::wstring g_helpFile;

void AddLine(const std::wstring& text)
{
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    // Inserting at the current count appends, so lines appear in the order they were added.
    item.iItem = ListView_GetItemCount(g_list);
    item.pszText = const_cast<wchar_t*>(text.c_str());
    ListView_InsertItem(g_list, &item);
}

HTREEITEM AddNode(HTREEITEM parent, const wchar_t* text)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(text);
    return TreeView_InsertItem(g_tree, &insert);
}

void CreateChildren(HWND hwnd)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    g_list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 400,
                             200, hwnd, reinterpret_cast<HMENU>(kIdList), instance, nullptr);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 380;
    column.pszText = const_cast<wchar_t*>(L"Log");
    ListView_InsertColumn(g_list, 0, &column);
    // The list holds ASCII, Cyrillic and CJK lines, which gives the list readers non-ASCII text to
    // return.
    AddLine(L"Plain ASCII line");
    AddLine(L"Привет, мир");
    AddLine(L"日本語のテキスト 中文");

    g_tree = CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"",
                             WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 420, 10, 300,
                             200, hwnd, reinterpret_cast<HMENU>(kIdTree), instance, nullptr);
    // Only the first root is expanded, so deep stays under a collapsed Ελληνικά. A depth-first
    // read yields Папка, 文件夹 1, Ελληνικά, deep, Second root with depths 0, 1, 1, 2, 0.
    HTREEITEM root = AddNode(TVI_ROOT, L"Папка");
    AddNode(root, L"文件夹 1");
    HTREEITEM inner = AddNode(root, L"Ελληνικά");
    AddNode(inner, L"deep");
    AddNode(TVI_ROOT, L"Second root");
    TreeView_Expand(g_tree, root, TVE_EXPAND);

    CreateWindowExW(0, L"BUTTON", L"Message", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 220, 100, 28, hwnd,
                    reinterpret_cast<HMENU>(kIdMessage), instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"Open", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 120, 220, 100, 28, hwnd,
                    reinterpret_cast<HMENU>(kIdOpen), instance, nullptr);
}

void OnOpen(HWND hwnd)
{
    wchar_t path[MAX_PATH] = {};
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hwnd;
    // Filter pairs end in a double null; this one has a single pattern, nk2 files only.
    ofn.lpstrFilter = L"NK2 File(s) (*.nk2)\0*.nk2\0\0";
    ofn.lpstrFile = path;
    ofn.nMaxFile = MAX_PATH;
    // OFN_FILEMUSTEXIST makes the dialog answer a path to a missing file with its own prompt and
    // stay open.
    ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // Either the chosen path or (cancelled) is appended to the list, so the outcome can be read
    // from the list.
    AddLine(GetOpenFileNameW(&ofn) ? std::wstring(path) : std::wstring(L"(cancelled)"));
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        CreateChildren(hwnd);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kIdMessage:
            // A modal box: the window's handling waits inside MessageBoxW until the box is
            // answered.
            MessageBoxW(hwnd, L"Hello", kCaption, MB_OK | MB_ICONINFORMATION);
            return 0;
        case kIdOpen:
            OnOpen(hwnd);
            return 0;
        case kIdQuit:
            // Ends the message loop with 16 without asking and without destroying the window.
            PostQuitMessage(kExitCode);
            return 0;
        case kIdWebPage:
            ShellExecuteW(hwnd, L"open", kWebPage, nullptr, nullptr, SW_SHOWNORMAL);
            return 0;
        case kIdHelp:
            ShellExecuteW(hwnd, L"open", g_helpFile.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
            return 0;
        }
        // Other command ids fall through to DefWindowProcW.
        break;
    case WM_CLOSE:
        // Like the real program: ask, open the web page, end the loop without destroying the window.
        if (MessageBoxW(hwnd, L"Do you want to close the application?", kCaption, MB_YESNO | MB_ICONQUESTION) ==
            IDYES) {
            ShellExecuteW(hwnd, L"open", kWebPage, nullptr, nullptr, SW_SHOWNORMAL);
            PostQuitMessage(kExitCode);
        }
        // Returning 0 on both answers keeps DefWindowProcW from destroying the window; No leaves
        // the program running.
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int)
{
    // The whole command line, spaces included, is taken as the help file's name.
    g_helpFile = commandLine ? commandLine : L"";
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
        DWORD started = 1;
        RegSetValueExW(key, L"Started", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&started), sizeof started);
        RegCloseKey(key);
    }
    // OLE is set up before the open dialog can be shown and torn down only after the loop ends.
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"NestorelStandin";
    RegisterClassW(&windowClass);
    HWND hwnd = CreateWindowExW(0, L"NestorelStandin", kCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                760, 320, nullptr, nullptr, instance, nullptr);
    // Shown maximized, so the 760 by 320 size applies only once the window is restored.
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);

    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on error, and the > 0 test ends the loop on both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    OleUninitialize();
    CloseHandle(mutex);
    // After WM_QUIT, msg.wParam holds the code given to PostQuitMessage, which is 16 here.
    return static_cast<int>(msg.wParam);
}
