// Marks, by the existence of a named mutex, that an instance runs.
#pragma once

#include <windows.h>

class CInstanceMutex {
public:
    explicit CInstanceMutex(const wchar_t* name);
    ~CInstanceMutex();
    CInstanceMutex(const CInstanceMutex&) = delete;
    CInstanceMutex& operator=(const CInstanceMutex&) = delete;

    BOOL IsAnotherInstanceRunning() const { return m_dwLastError == ERROR_ALREADY_EXISTS; }

    DWORD m_dwLastError;
    HANDLE m_hMutex;
};

extern const wchar_t kInstanceMutexName[];

// Made before the application object.
extern CInstanceMutex g_instanceMutex;
