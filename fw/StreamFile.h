// A file read or written from start to end: what documents serialise into
// and text files write. (fw::File is the reader's random-access input.)
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace fw {

class StreamFile {
public:
    enum Mode {
        kRead,         // an existing file, shared for reading
        kCreateWrite,  // created, or emptied when it exists
        kCreateNew,    // created; fails when the file exists, so nothing is overwritten
    };

    StreamFile() = default;
    virtual ~StreamFile();
    StreamFile(const StreamFile&) = delete;
    StreamFile& operator=(const StreamFile&) = delete;

    bool Open(const std::wstring& path, Mode mode);
    void Close();
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    // The system's error code of the last failed Open, Read or Write.
    DWORD GetLastError() const { return m_lastError; }
    const std::wstring& GetFilePath() const { return m_path; }

    bool Write(const void* data, size_t size);
    // Bytes read (fewer at the end of the file; 0 on failure).
    size_t Read(void* data, size_t size);

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    DWORD m_lastError = 0;
    std::wstring m_path;
};

// What a document's Serialize reads from or writes to.
class Archive {
public:
    Archive(StreamFile& file, bool storing) : m_file(file), m_storing(storing) {}
    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }
    bool Write(const void* data, size_t size) { return m_file.Write(data, size); }
    size_t Read(void* data, size_t size) { return m_file.Read(data, size); }
    StreamFile& GetFile() { return m_file; }

private:
    StreamFile& m_file;
    bool m_storing;
};

}  // namespace fw
