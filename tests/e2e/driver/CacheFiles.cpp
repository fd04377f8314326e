/*
 * Keeps a byte copy and the last-write time of each cache file, so that a run can later show the
 * program left them alone. Take must run before Changed: it fills m_paths and m_kept in step, and
 * Changed reads both at the same index. Changed compares time stamp and size first and reads a
 * file again only when they differ or mustRead is set. The two free helpers read a whole file, or
 * its non-blank UTF-8 lines.
 */
#include "CacheFiles.h"

namespace e2e {

namespace {

bool Attributes(const std::wstring& path, WIN32_FILE_ATTRIBUTE_DATA* data)
{
    return GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, data) != FALSE;
}

unsigned long long SizeOf(const WIN32_FILE_ATTRIBUTE_DATA& data)
{
    // Joins the two 32-bit halves of the size. High 1 and low 5 give 4294967301.
    return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace

bool ReadWholeFile(const std::wstring& path, std::string* bytes)
{
    // The share flags let the file be read while another process holds it open for writing or
    // deleting, as far as that process's own sharing allows.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bytes->clear();
    char buffer[65536];
    DWORD got = 0;
    bool ok = true;
    // The loop stops on a failed read (ok is false, and the bytes read so far stay) or on a
    // zero-byte read at end of file.
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != FALSE) && got > 0)
        bytes->append(buffer, got);
    CloseHandle(file);
    return ok;
}

std::vector<std::wstring> ReadUtf8Lines(const std::wstring& path)
{
    std::string bytes;
    std::vector<std::wstring> lines;
    if (!ReadWholeFile(path, &bytes))
        return lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        // Dropping the CR gives CRLF and LF files the same lines. A line that held only "\r" then
        // counts as blank.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty()) {
            // The first call only measures the wide length; the second fills the string.
            int length = MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
            std::wstring wide(length, L'\0');
            MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), &wide[0], length);
            lines.push_back(wide);
        }
        // After the last line, end equals the size, so start passes it and the loop ends.
        start = end + 1;
    }
    return lines;
}

bool CacheFiles::Take(const std::vector<std::wstring>& paths, std::wstring* error)
{
    m_paths = paths;
    m_kept.clear();
    for (const std::wstring& path : paths) {
        Kept kept;
        WIN32_FILE_ATTRIBUTE_DATA data{};
        // The time stamp is taken before the bytes are read, and both are kept as the reference.
        if (!Attributes(path, &data) || !ReadWholeFile(path, &kept.bytes)) {
            *error = L"cannot read the cache file " + path;
            return false;
        }
        kept.written = data.ftLastWriteTime;
        m_kept.push_back(kept);
    }
    return true;
}

std::wstring CacheFiles::Changed(bool mustRead) const
{
    for (size_t i = 0; i < m_paths.size(); ++i) {
        const std::wstring& path = m_paths[i];
        const Kept& kept = m_kept[i];
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!Attributes(path, &data))
            return L"the cache file " + path + L" is gone";
        const bool sameStamp = CompareFileTime(&data.ftLastWriteTime, &kept.written) == 0;
        // Fast path: the same stamp and the same size count as unchanged without reading the file
        // again.
        if (!mustRead && sameStamp && SizeOf(data) == kept.bytes.size())
            continue;
        std::string now;
        // An unreadable file fails only when mustRead is set; otherwise it is checked again on the
        // next call.
        if (!ReadWholeFile(path, &now)) {
            if (mustRead)
                return L"the cache file " + path + L" cannot be read";
            continue;
        }
        // Bytes are compared before stamps, so a content change is reported even when the time
        // also moved.
        if (now != kept.bytes)
            return L"the cache file " + path + L" changed: " + std::to_wstring(kept.bytes.size()) + L" bytes before, " +
                   std::to_wstring(now.size()) + L" now";
        if (!sameStamp)
            return L"the cache file " + path + L" was written (same bytes, new time)";
    }
    return L"";
}

}  // namespace e2e
