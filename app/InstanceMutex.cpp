#include "app/InstanceMutex.h"

const wchar_t kInstanceMutexName[] = L"Global\\{TALMERIONV1.0_EXE_RUNNING1}";

CInstanceMutex::CInstanceMutex(const wchar_t* name)
{
    m_hMutex = ::CreateMutexW(nullptr, FALSE, name);
    // Read at once: the creation itself says whether another instance made it.
    m_dwLastError = ::GetLastError();
}

CInstanceMutex::~CInstanceMutex()
{
    if (m_hMutex) {
        ::CloseHandle(m_hMutex);
        m_hMutex = nullptr;
    }
}
