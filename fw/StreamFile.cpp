/*
 * Wraps one Win32 file handle for reading or writing from start to end. Open closes any handle
 * already held, so one object can be opened again, and the destructor closes what is left. Write
 * and Read loop in chunks of at most 0x40000000 bytes, because a single WriteFile or ReadFile call
 * takes a 32-bit count. Each failure keeps the system's error code for GetLastError.
 */
#include "fw/StreamFile.h"

namespace fw {

StreamFile::~StreamFile()
{
    Close();
}

bool StreamFile::Open(const std::wstring& path, Mode mode)
{
    Close();
    const bool write = mode != kRead;
    // kCreateNew maps to CREATE_NEW, kCreateWrite to CREATE_ALWAYS and kRead to OPEN_EXISTING.
    // Writers share the file with nobody, while readers let others read it too.
    const DWORD disposition = mode == kCreateNew ? CREATE_NEW : (write ? CREATE_ALWAYS : OPEN_EXISTING);
    m_handle = ::CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, write ? 0 : FILE_SHARE_READ,
                             nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_handle == INVALID_HANDLE_VALUE) {
        m_lastError = ::GetLastError();
        return false;
    }
    m_path = path;
    return true;
}

void StreamFile::Close()
{
    if (m_handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
}

bool StreamFile::Write(const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        // A write that reports success but moves no byte counts as a failure, so the loop cannot
        // spin forever.
        if (!::WriteFile(m_handle, p, chunk, &written, nullptr) || written == 0) {
            m_lastError = ::GetLastError();
            return false;
        }
        p += written;
        size -= written;
    }
    return true;
}

size_t StreamFile::Read(void* data, size_t size)
{
    char* p = static_cast<char*>(data);
    size_t total = 0;
    while (total < size) {
        const size_t left = size - total;
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD got = 0;
        if (!::ReadFile(m_handle, p + total, chunk, &got, nullptr)) {
            m_lastError = ::GetLastError();
            break;
        }
        // Zero bytes read with success is the end of the file, so the count so far is returned.
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

}  // namespace fw
