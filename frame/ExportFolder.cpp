/*
 * Wraps the Win32 file calls of the export: listing a folder's entry names, creating a file that
 * must not exist yet, and replacing a file; paths are UTF-16, contents raw bytes.
 */
#include "frame/ExportFolder.h"

#include <windows.h>

#include "fw/Utf.h"

namespace {

bool WriteAll(HANDLE file, const std::string& bytes)
{
    DWORD written = 0;
    // Empty content succeeds without a write; otherwise one WriteFile must report every byte, so a
    // short write counts as failure.
    return bytes.empty() || (::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                             written == bytes.size());
}

}  // namespace

std::vector<std::u16string> CExportFolder::ListNames(const std::u16string& folder)
{
    std::vector<std::u16string> names;
    // An empty folder means the current directory; a folder that cannot be listed gives an empty
    // list.
    const std::u16string pattern = (folder.empty() ? u"." : folder) + u"\\*";
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileExW(fw::AsWide(pattern), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::u16string name = fw::FromWide(data.cFileName);
        if (name != u"." && name != u"..")
            names.push_back(name);
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    return names;
}

IExportFolder::Created CExportFolder::CreateNew(const std::u16string& path, const std::string& bytes)
{
    HANDLE file = ::CreateFileW(fw::AsWide(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A taken name is kept apart from other failures, so the caller can tell the two apart.
        return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Created::kExists : Created::kFailed;
    }
    const bool written = WriteAll(file, bytes);
    const bool closed = ::CloseHandle(file) != FALSE;
    if (written && closed)
        return Created::kWritten;
    // Ours and incomplete: no half card stays behind.
    ::DeleteFileW(fw::AsWide(path));
    return Created::kFailed;
}

bool CExportFolder::Replace(const std::u16string& path, const std::string& bytes)
{
    // CREATE_ALWAYS empties an existing file or makes a new one; the result is true only when both
    // the write and the close succeed.
    HANDLE file =
        ::CreateFileW(fw::AsWide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool written = WriteAll(file, bytes);
    return ::CloseHandle(file) != FALSE && written;
}
