#include "nk2/NK2Reader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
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
    m_propRec.ullRowNo = rowNo;
    m_propRec.ullPropNo = propNo;
    std::uint32_t got = 0;
    if (header.wPropType == kPropTypeBinary) {
        // Binary data is read into the room of its text and turned into it there.
        const std::size_t room = BinaryTextRoom(header.wPropId, size);
        std::uint8_t* text = room > 0 ? m_data.Allocate(room) : nullptr;
        if (room > 0 && !text)
            return m_file.Seek(position + size);  // no memory for it: pass the data over
        if (text) {
            got = m_file.Read(text + (room - size), size);
            const std::uint32_t textSize = ConvertBinaryInRoom(header.wPropId, text, size, got);
            m_data.ShrinkLast(text, textSize);
            m_propRec.pData = textSize > 0 ? text : nullptr;
            m_propRec.dwDataSize = textSize;
        } else {
            // No data, or a text too long to describe: the text is empty.
            if (size > 0 && !m_file.Seek(position + size))
                return false;
            got = size;
            m_propRec.pData = nullptr;
            m_propRec.dwDataSize = 0;
        }
    } else {
        std::uint8_t* data = size > 0 ? m_data.Allocate(size) : nullptr;
        if (size > 0 && !data)
            return m_file.Seek(position + size);  // no memory for it: pass the data over
        got = size > 0 ? m_file.Read(data, size) : 0;
        m_data.ShrinkLast(data, got);
        m_propRec.pData = got > 0 ? data : nullptr;
        m_propRec.dwDataSize = got;
    }
    KeepRecord(length);
    return got == statedSize;
}

void CNK2Reader::KeepRecord(std::uint64_t length)
{
    if (m_props.size() == m_props.capacity()) {
        // Grow once to what the density of the file so far promises, plus a
        // margin, rather than doubling.
        const std::size_t size = m_props.size();
        const std::uint64_t read = m_file.GetPosition();
        std::size_t wanted = size + size / 4 + 64;
        if (read > 0 && read < length) {
            const double estimate = static_cast<double>(size) * static_cast<double>(length) / static_cast<double>(read);
            if (estimate < static_cast<double>(m_props.max_size() / 2))
                wanted = std::max(wanted, static_cast<std::size_t>(estimate * 33 / 32) + 64);
        }
        try {
            m_props.reserve(wanted);
        } catch (const std::bad_alloc&) {
            // push_back tries the usual growth
        } catch (const std::length_error&) {
        }
    }
    try {
        m_props.push_back(m_propRec);
    } catch (const std::bad_alloc&) {
        // The list cannot take it: the property is passed over.
        m_data.ShrinkLast(static_cast<std::uint8_t*>(m_propRec.pData), 0);
    }
}

std::int32_t CNK2Reader::ScanEntries()
{
    const std::uint64_t length = m_file.GetLength();
    // A start for the list; its first growth follows the file's density.
    if (!m_file.HasFailed()) {
        m_data.SetBlockSize(static_cast<std::size_t>(std::min<std::uint64_t>(length / 16, CReaderArena::kMaxBlock)));
        try {
            m_props.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(length / 80, 4096)));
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

    // No row holds more entries than properties were kept, so the entries
    // never move once reserved and the rows may point into them.
    try {
        m_rowEntries.reserve(m_props.size());
        if (m_ullRowsFound <= m_rows.max_size())
            m_rows.reserve(static_cast<std::size_t>(m_ullRowsFound));
    } catch (const std::bad_alloc&) {
        // rows without room in the entries hold their own
    }

    std::size_t cursor = 0;
    for (std::uint64_t j = 0; j < m_ullRowsFound; ++j) {
        if (!CRunState::Current().IsBusy())
            return 1;
        if (j % 100 == 0)
            Notify(UWM_PROGRESS_POS, static_cast<std::uint32_t>(j), 0);
        const std::uint64_t rowNo = j + 1;
        const std::size_t first = cursor;
        while (cursor - first < m_ullMaxPropCount && cursor < m_props.size() && m_props[cursor].ullRowNo == rowNo)
            ++cursor;
        if (!AddRow(first, cursor - first))
            return 1;
    }
    return 1;
}

bool CNK2Reader::AddRow(std::size_t first, std::size_t count)
{
    NK2ROW row;
    if (m_rowEntries.capacity() - m_rowEntries.size() >= count) {
        const std::size_t start = m_rowEntries.size();
        for (std::size_t i = first; i < first + count; ++i)
            m_rowEntries.emplace_back(m_props[i].hdr.wPropId, m_props[i]);
        // By id, and within an id in file order, so that the last one stands.
        const auto begin = m_rowEntries.begin() + static_cast<std::ptrdiff_t>(start);
        std::sort(begin, m_rowEntries.end(), [](const NK2ROW::value_type& a, const NK2ROW::value_type& b) {
            return a.first != b.first ? a.first < b.first : a.second.ullPropNo < b.second.ullPropNo;
        });
        auto kept = begin;
        for (auto it = begin; it != m_rowEntries.end(); ++it) {
            if (it + 1 != m_rowEntries.end() && (it + 1)->first == it->first)
                continue;
            *kept++ = *it;
        }
        m_rowEntries.erase(kept, m_rowEntries.end());
        row = NK2ROW(m_rowEntries.data() + start, m_rowEntries.size() - start);
    } else {
        for (std::size_t i = first; i < first + count; ++i) {
            try {
                row[m_props[i].hdr.wPropId] = m_props[i];
            } catch (const std::bad_alloc&) {
                // no memory for it: the row goes without this property
            }
        }
    }
    try {
        m_rows.push_back(std::move(row));
    } catch (const std::bad_alloc&) {
        // A row that cannot be kept ends the grouping, as a stop does: the
        // rows stay in step with the row numbers.
        return false;
    }
    return true;
}

std::int32_t CNK2Reader::Clear()
{
    // Rows point into the entries, the entries into the data.
    std::vector<NK2ROW>().swap(m_rows);
    std::vector<NK2ROW::value_type>().swap(m_rowEntries);
    std::vector<NK2PROPERTY>().swap(m_props);
    m_data.Release();
    return 1;
}
