// A block of memory inside the process that owns a window, for the control
// messages whose structures must live in the control's own address space.
#pragma once

#include <windows.h>

#include <cstddef>

namespace e2e {

class RemoteBuffer {
public:
    RemoteBuffer(HWND owner, size_t size);
    ~RemoteBuffer();
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    bool Ok() const { return m_address != nullptr; }
    // The address as the other process sees it, offset bytes in.
    ULONG_PTR At(size_t offset) const { return reinterpret_cast<ULONG_PTR>(m_address) + offset; }
    bool Write(size_t offset, const void* data, size_t size);
    bool Read(size_t offset, void* data, size_t size) const;

private:
    HANDLE m_process = nullptr;
    void* m_address = nullptr;
    size_t m_size = 0;
};

}  // namespace e2e
