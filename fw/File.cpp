/*
 * Reads a file through a 64 KiB buffer and holds it open exclusively: share mode 0 on Windows, an
 * exclusive flock elsewhere. OpenExclusive, Close, ReadRaw and GetLength each come in a Windows
 * and a POSIX form. Seek only moves the logical position. ReadBeyondBuffer serves reads from the
 * buffer, either refilling it at the position through Fill or reading straight into the caller's
 * memory. Read and size errors set m_failed instead of throwing.
 */
#include "fw/File.h"

#include <algorithm>
#include <cstring>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fw/Utf.h"
#endif

namespace fw {

namespace {
constexpr std::uint32_t kBufferSize = 64 * 1024;
}

#ifdef _WIN32

File::File() : m_handle(INVALID_HANDLE_VALUE) {}

bool File::OpenExclusive(const std::u16string& path)
{
    // Reopening first drops any earlier file together with its buffered data.
    Close();
    // Windows refuses write access to a read-only file; Wine run as root
    // would not, so ask the attribute first.
    const DWORD attributes = ::GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.c_str()));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    // Write access is asked for only to keep others out; nothing is written.
    HANDLE h = ::CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_READ | GENERIC_WRITE, 0,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    m_handle = h;
    // A new open clears the failure flag left by the previous file.
    m_failed = false;
    return true;
}

void File::Close()
{
    if (m_handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = INVALID_HANDLE_VALUE;
    // Resetting the buffered range keeps bytes of a closed file from being served after a reopen.
    m_position = 0;
    m_bufferStart = 0;
    m_bufferLength = 0;
}

bool File::IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

bool File::ReadRaw(std::uint64_t offset, void* buffer, std::uint32_t count, std::uint32_t& got)
{
    got = 0;
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(static_cast<HANDLE>(m_handle), at, nullptr, FILE_BEGIN))
        return false;
    DWORD read = 0;
    // ReadFile may return fewer bytes than asked at end of file; got then holds the short count,
    // and zero means end of file.
    if (!::ReadFile(static_cast<HANDLE>(m_handle), buffer, count, &read, nullptr))
        return false;
    got = read;
    return true;
}

std::uint64_t File::GetLength()
{
    LARGE_INTEGER size;
    if (!IsOpen() || !::GetFileSizeEx(static_cast<HANDLE>(m_handle), &size)) {
        m_failed = true;
        return 0;
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

#else

File::File() : m_fd(-1) {}

bool File::OpenExclusive(const std::u16string& path)
{
    Close();
    const std::string native = Utf16ToUtf8(path);
    struct stat st;
    // Root may open anything for writing; a file without write bits counts
    // as read-only here, as it does on Windows.
    if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0)
        return false;
    const int fd = ::open(native.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    // LOCK_NB makes the open fail at once, rather than wait, when the file is already locked
    // through another open.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_failed = false;
    return true;
}

void File::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_position = 0;
    m_bufferStart = 0;
    m_bufferLength = 0;
}

bool File::IsOpen() const { return m_fd >= 0; }

bool File::ReadRaw(std::uint64_t offset, void* buffer, std::uint32_t count, std::uint32_t& got)
{
    got = 0;
    // pread may return fewer bytes than asked, so the loop runs until count is met, an error
    // occurs or end of file (n == 0); pread leaves the descriptor's offset alone.
    while (got < count) {
        const ssize_t n = ::pread(m_fd, static_cast<char*>(buffer) + got, count - got,
                                  static_cast<off_t>(offset + got));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::uint32_t>(n);
    }
    return true;
}

std::uint64_t File::GetLength()
{
    struct stat st;
    if (!IsOpen() || ::fstat(m_fd, &st) != 0) {
        m_failed = true;
        return 0;
    }
    return static_cast<std::uint64_t>(st.st_size);
}

#endif

File::~File() { Close(); }

bool File::Seek(std::uint64_t offset)
{
    if (!IsOpen()) {
        m_failed = true;
        return false;
    }
    // Only the logical position moves; the buffer is kept and reused if the new position falls
    // inside it.
    m_position = offset;
    return true;
}

bool File::HasBuffer()
{
    // The buffer is allocated on first use; a failed allocation returns false instead of throwing.
    if (m_buffer.size() == kBufferSize)
        return true;
    try {
        m_buffer.resize(kBufferSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool File::Fill()
{
    std::uint32_t got = 0;
    if (!ReadRaw(m_position, m_buffer.data(), kBufferSize, got)) {
        m_failed = true;
        m_bufferLength = 0;
        return false;
    }
    m_bufferStart = m_position;
    // A short read near end of file leaves m_bufferLength below the buffer size; zero means end of
    // file.
    m_bufferLength = got;
    return true;
}

std::uint32_t File::ReadBeyondBuffer(void* buffer, std::uint32_t count)
{
    if (!IsOpen()) {
        m_failed = true;
        return 0;
    }
    auto* out = static_cast<unsigned char*>(buffer);
    std::uint32_t done = 0;
    while (done < count) {
        // Example: with 64 KiB buffered from offset 0, a read of 100 bytes at 65,500 takes 36
        // bytes from the buffer, then refills at 65,536 for the other 64.
        const bool inBuffer = m_position >= m_bufferStart && m_position < m_bufferStart + m_bufferLength;
        if (!inBuffer) {
            const std::uint32_t left = count - done;
            // One raw read is made and its result is returned even when short; the count includes
            // anything already copied from the buffer.
            if (left >= kBufferSize || !HasBuffer()) {
                // Large data, or any without memory for the buffer, goes
                // straight to the caller.
                std::uint32_t got = 0;
                if (!ReadRaw(m_position, out + done, left, got)) {
                    m_failed = true;
                    return done;
                }
                done += got;
                m_position += got;
                return done;
            }
            // A failed or empty refill ends the read early, and the caller sees the short count.
            if (!Fill() || m_bufferLength == 0)
                return done;
        }
        const std::uint64_t offset = m_position - m_bufferStart;
        const std::uint32_t take =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(count - done, m_bufferLength - offset));
        std::memcpy(out + done, m_buffer.data() + offset, take);
        done += take;
        m_position += take;
    }
    return done;
}

}  // namespace fw
