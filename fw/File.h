// A file opened by path, read through a small buffer of its own so that
// field-by-field readers stay cheap. Win32 and POSIX backends.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fw {

class File {
public:
    File();
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens an existing file for reading and writing with every other opener
    // shut out. Fails for a missing, read-only or already-open file.
    bool OpenExclusive(const std::u16string& path);
    void Close();
    bool IsOpen() const;

    // Bytes read at the read position (fewer at the end of the file). Reads
    // that the buffer holds are served inline; the rest refill it.
    std::uint32_t Read(void* buffer, std::uint32_t count)
    {
        const std::uint64_t offset = m_position - m_bufferStart;
        if (m_position >= m_bufferStart && offset < m_bufferLength && count - 1u < m_bufferLength - offset) {
            std::memcpy(buffer, m_buffer.data() + offset, count);
            m_position += count;
            return count;
        }
        return ReadBeyondBuffer(buffer, count);
    }
    bool Seek(std::uint64_t offset);
    std::uint64_t GetPosition() const { return m_position; }
    std::uint64_t GetLength();

    // True once the system refused a read, a positioning or the length.
    bool HasFailed() const { return m_failed; }

private:
    bool ReadRaw(std::uint64_t offset, void* buffer, std::uint32_t count, std::uint32_t& got);
    std::uint32_t ReadBeyondBuffer(void* buffer, std::uint32_t count);
    bool HasBuffer();  // false when no memory could be had for it
    bool Fill();

#ifdef _WIN32
    void* m_handle;
#else
    int m_fd;
#endif
    std::uint64_t m_position = 0;
    std::vector<unsigned char> m_buffer;
    std::uint64_t m_bufferStart = 0;
    std::uint32_t m_bufferLength = 0;
    bool m_failed = false;
};

}  // namespace fw
