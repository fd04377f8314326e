/*
 * Reserves a read-write block in the process that owns a window, and copies bytes into and out of
 * it. The constructor opens that process and allocates the block. If either step fails, m_address
 * stays null, so Ok is false and every Write or Read returns false. The destructor frees the block
 * before it closes the process handle that the freeing needs.
 */
#include "RemoteBuffer.h"

namespace e2e {

RemoteBuffer::RemoteBuffer(HWND owner, size_t size) : m_size(size)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(owner, &pid);
    m_process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (m_process)
        m_address = VirtualAllocEx(m_process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer()
{
    if (m_address)
        VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
    if (m_process)
        CloseHandle(m_process);
}

bool RemoteBuffer::Write(size_t offset, const void* data, size_t size)
{
    // A range that runs past the size asked for is refused before any cross-process copy.
    if (!m_address || offset + size > m_size)
        return false;
    SIZE_T written = 0;
    return WriteProcessMemory(m_process, reinterpret_cast<void*>(At(offset)), data, size, &written) &&
           written == size;
}

bool RemoteBuffer::Read(size_t offset, void* data, size_t size) const
{
    if (!m_address || offset + size > m_size)
        return false;
    SIZE_T read = 0;
    return ReadProcessMemory(m_process, reinterpret_cast<void*>(At(offset)), data, size, &read) && read == size;
}

}  // namespace e2e
