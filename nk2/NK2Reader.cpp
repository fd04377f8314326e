#include "nk2/NK2Reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "app/Messages.h"
#include "app/RunState.h"
#include "fw/MessageSink.h"
#include "nk2/BinaryText.h"

namespace {

std::uint32_t LoadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t LoadU16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

NK2PROPHEADER DecodeHeader(const std::uint8_t* p)
{
    NK2PROPHEADER h;
    h.wPropType = LoadU16(p);
    h.wPropId = LoadU16(p + 2);
    h.dwReserved = LoadU32(p + 4);
    std::memcpy(h.abValue, p + 8, sizeof(h.abValue));
    return h;
}

constexpr std::size_t kScratchKeep = 1 << 20;

bool IsStoredType(std::uint16_t type)
{
    return type == kPropTypeObject || type == kPropTypeString8 || type == kPropTypeUnicode || type == kPropTypeGuid ||
           type == kPropTypeBinary;
}

}  // namespace

CNK2Reader::CNK2Reader()
    : m_ullRowsFound(0), m_ullMaxPropCount(0), m_hNotifyWnd(nullptr), m_header{}
{
}

CNK2Reader::~CNK2Reader()
{
    Clear();
}

std::int32_t CNK2Reader::Open(std::u16string path)
{
    try {
        return m_file.OpenExclusive(path) ? 1 : 0;
    } catch (const std::bad_alloc&) {
        return 0;  // the native path conversion found no memory
    }
}

std::int32_t CNK2Reader::ReadHeader()
{
    std::memset(m_header, 0, sizeof(m_header));
    m_file.Read(m_header, sizeof(m_header));
    return 1;
}

void CNK2Reader::Notify(UINT message, std::uint32_t wParam, std::uint32_t lParam)
{
    fw::SendTo(m_hNotifyWnd, message, static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam));
}

std::uint32_t CNK2Reader::ReadCount()
{
    // Bytes the file does not hold stay zero.
    std::uint8_t bytes[4] = {};
    m_file.Read(bytes, sizeof(bytes));
    return LoadU32(bytes);
}

bool CNK2Reader::Resynchronise(std::uint64_t countPos, std::uint64_t length, std::uint32_t& count)
{
    // The next row is found by a window whose id field holds the search
    // string's id; its count stands in the four bytes before it.
    std::uint8_t window[kPropHeaderSize];
    for (std::uint64_t start = countPos + 4; start + kPropHeaderSize < length; ++start) {
        if (!m_file.Seek(start) || m_file.Read(window, sizeof(window)) != sizeof(window))
            return false;
        if (LoadU16(window + 2) != kPropIdSearchString)
            continue;
        if (!m_file.Seek(start - 4))
            return false;
        count = ReadCount();
        return !m_file.HasFailed();
    }
    return false;
}

bool CNK2Reader::ReadProperty(std::uint64_t rowNo, std::uint64_t propNo, std::uint64_t length)
{
    std::uint8_t headerBytes[kPropHeaderSize];
    if (m_file.Read(headerBytes, sizeof(headerBytes)) != sizeof(headerBytes))
        return false;
    const NK2PROPHEADER header = DecodeHeader(headerBytes);
    if (!IsStoredType(header.wPropType))
        return true;

    std::uint8_t lengthBytes[4];
    if (m_file.Read(lengthBytes, sizeof(lengthBytes)) != sizeof(lengthBytes))
        return false;
    const std::uint32_t statedSize = LoadU32(lengthBytes);

    // A length from the file is believed only as far as the file reaches, so
    // a damaged length never makes the reader take gigabytes.
    const std::uint64_t position = m_file.GetPosition();
    const std::uint64_t left = position < length ? length - position : 0;
    const std::uint32_t size = static_cast<std::uint32_t>(std::min<std::uint64_t>(statedSize, left));

    m_propRec.hdr = header;
    std::uint32_t got = 0;
    if (header.wPropType == kPropTypeBinary) {
        // Binary data is read into scratch space and only its text is kept.
        try {
            if (m_scratch.size() < size)
                m_scratch.resize(size);
        } catch (const std::bad_alloc&) {
            return m_file.Seek(position + size);  // no memory for it: pass the data over
        }
        got = size > 0 ? m_file.Read(m_scratch.data(), size) : 0;
        std::uint32_t textSize = 0;
        bool converted = true;
        try {
            m_propRec.pData = ConvertBinaryData(header.wPropId, m_scratch.data(), got, textSize);
        } catch (const std::bad_alloc&) {
            converted = false;
        }
        if (m_scratch.size() > kScratchKeep)
            std::vector<std::uint8_t>().swap(m_scratch);  // a rare huge binary is not kept around
        if (!converted)
            return got == statedSize;
        m_propRec.dwDataSize = textSize;
    } else {
        void* data = size > 0 ? std::malloc(size) : nullptr;
        if (size > 0 && !data) {
            // No memory for it: pass the data over, keep reading the row.
            return m_file.Seek(position + size);
        }
        got = size > 0 ? m_file.Read(data, size) : 0;
        if (got == 0) {
            std::free(data);
            data = nullptr;
        }
        m_propRec.pData = data;
        m_propRec.dwDataSize = got;
    }
    m_propRec.ullRowNo = rowNo;
    m_propRec.ullPropNo = propNo;
    try {
        m_props.push_back(m_propRec);
    } catch (const std::bad_alloc&) {
        std::free(m_propRec.pData);  // the list cannot take it: the property is passed over
    }
    m_propRec.pData = nullptr;
    return got == statedSize;
}

std::int32_t CNK2Reader::ScanEntries()
{
    const std::uint64_t length = m_file.GetLength();
    // Outlook's rows keep about one property per 70 bytes: growing the list
    // by copying is the larger cost otherwise.
    if (!m_file.HasFailed()) {
        try {
            m_props.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(length / 80, 1u << 24)));
        } catch (const std::bad_alloc&) {
            // the list grows as it goes
        }
    }
    Notify(UWM_PROGRESS_RANGE, 0, 1000);
    Notify(UWM_PROGRESS_POS, 0, 0);

    std::uint64_t rowNo = 0;
    std::uint64_t testPos = 0;  // 0 for the first row, although it starts at 16
    while (!m_file.HasFailed()) {
        if (testPos + 12 > length)
            break;
        if (!CRunState::Current().IsBusy())
            break;
        if (testPos % 100 == 0)
            Notify(UWM_PROGRESS_POS, static_cast<std::uint32_t>(testPos * 1000 / length), 0);

        const std::uint64_t countPos = m_file.GetPosition();
        std::uint32_t count = ReadCount();
        if (count > kMaxTrustedPropCount && !Resynchronise(countPos, length, count))
            break;
        if (count > m_ullMaxPropCount)
            m_ullMaxPropCount = count;

        ++rowNo;
        for (std::uint64_t propNo = 1; propNo <= count; ++propNo) {
            if (!ReadProperty(rowNo, propNo, length) || m_file.HasFailed())
                break;
        }
        testPos = m_file.GetPosition();
    }
    m_ullRowsFound = rowNo;
    return 1;
}

std::int32_t CNK2Reader::GroupRows()
{
    Notify(UWM_PROGRESS_RANGE, 0, static_cast<std::uint32_t>(m_ullRowsFound));
    Notify(UWM_PROGRESS_POS, 0, 0);

    std::size_t cursor = 0;
    for (std::uint64_t j = 0; j < m_ullRowsFound; ++j) {
        if (!CRunState::Current().IsBusy())
            return 1;
        if (j % 100 == 0)
            Notify(UWM_PROGRESS_POS, static_cast<std::uint32_t>(j), 0);
        const std::uint64_t rowNo = j + 1;
        for (std::uint64_t k = 0; k < m_ullMaxPropCount; ++k) {
            if (cursor >= m_props.size() || m_props[cursor].ullRowNo != rowNo)
                break;
            try {
                m_rowMap[m_props[cursor].hdr.wPropId] = m_props[cursor];
            } catch (const std::bad_alloc&) {
                // no memory for it: the row goes without this property
            }
            ++cursor;
        }
        try {
            m_rows.push_back(std::move(m_rowMap));
        } catch (const std::bad_alloc&) {
            // A row that cannot be kept ends the grouping, as a stop does:
            // the rows stay in step with the row numbers.
            m_rowMap.clear();
            return 1;
        }
        m_rowMap.clear();
    }
    return 1;
}

std::int32_t CNK2Reader::Clear()
{
    // Rows share the buffers of the property list: empty them first.
    for (NK2ROW& row : m_rows)
        row.clear();
    m_rows.clear();
    for (NK2PROPERTY& prop : m_props) {
        if (prop.pData) {
            std::free(prop.pData);
            prop.pData = nullptr;
        }
    }
    m_props.clear();
    return 1;
}
