// Reads one nickname cache file into stored properties in file order, then
// into one row per cached entry. Never writes the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fw/File.h"
#include "fw/Platform.h"
#include "nk2/NK2Records.h"
#include "nk2/ReaderArena.h"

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
    std::vector<NK2ROW> m_rows;        // slices of m_rowEntries
    std::vector<NK2PROPERTY> m_props;  // their data lives in m_data
    NK2PROPERTY m_propRec;
    std::uint8_t m_header[kFileHeaderSize];

private:
    void Notify(UINT message, std::uint32_t wParam, std::uint32_t lParam);
    std::uint32_t ReadCount();
    bool Resynchronise(std::uint64_t countPos, std::uint64_t length, std::uint32_t& count);
    bool ReadProperty(std::uint64_t rowNo, std::uint64_t propNo, std::uint64_t length);
    void KeepRecord(std::uint64_t length);
    bool AddRow(std::size_t first, std::size_t count);

    CReaderArena m_data;                           // every data buffer
    std::vector<NK2ROW::value_type> m_rowEntries;  // the rows' entries, row after row
};
