// Reads one nickname cache file into stored properties in file order, then
// into one row per cached entry. Never writes the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/File.h"
#include "fw/Platform.h"
#include "nk2/NK2Records.h"

class CNK2Reader {
public:
    CNK2Reader();
    ~CNK2Reader();
    CNK2Reader(const CNK2Reader&) = delete;
    CNK2Reader& operator=(const CNK2Reader&) = delete;

    // 1 when the file is open afterwards (read and write access, no sharing).
    std::int32_t Open(std::u16string path);
    std::int32_t ReadHeader();
    std::int32_t ScanEntries();
    std::int32_t GroupRows();
    std::int32_t Clear();

    // True when the system refused a read, a positioning or the length: the
    // operation that met it stopped with the lists as far as they were filled.
    bool HasFileError() const { return m_file.HasFailed(); }

    fw::File m_file;
    std::uint64_t m_ullRowsFound;
    std::uint64_t m_ullMaxPropCount;
    HWND m_hNotifyWnd;
    NK2ROW m_rowMap;
    std::vector<NK2ROW> m_rows;
    std::vector<NK2PROPERTY> m_props;
    NK2PROPERTY m_propRec;
    std::uint8_t m_header[kFileHeaderSize];

private:
    void Notify(UINT message, std::uint32_t wParam, std::uint32_t lParam);
    std::uint32_t ReadCount();
    bool Resynchronise(std::uint64_t countPos, std::uint64_t length, std::uint32_t& count);
    bool ReadProperty(std::uint64_t rowNo, std::uint64_t propNo, std::uint64_t length);

    std::vector<std::uint8_t> m_scratch;  // binary data before its conversion
};
