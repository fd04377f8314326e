// url_recorder: stands in for the browser and the help viewer in the test
// prefix. Appends its arguments, one line a call, to %NESTOREL_URL_RECORD%
// (or url_recorder.log beside itself), so a test can see what was opened.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::wstring RecordPath()
{
    wchar_t path[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"NESTOREL_URL_RECORD", path, MAX_PATH) > 0)
        return path;
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring beside = path;
    return beside.substr(0, beside.find_last_of(L"\\/") + 1) + L"url_recorder.log";
}

std::string Utf8(const std::wstring& text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring line;
    for (int i = 1; argv && i < count; ++i)
        line += (i > 1 ? L" " : L"") + std::wstring(argv[i]);
    LocalFree(argv);
    std::string bytes = Utf8(line) + "\n";

    HANDLE file = CreateFileW(RecordPath().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
