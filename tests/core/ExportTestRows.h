// Rows for the export tests, built in memory.
#pragma once

#include <list>

#include "nk2/NK2Records.h"
#include "support/Nk2Builder.h"

// Keeps every text buffer that a row it made points into, so those rows stay usable for as long as
// the maker lives.
class RowMaker {
public:
    // Each pair becomes a property of type 0x001F whose data points into a buffer held here; when
    // an id repeats, the later text replaces the earlier.
    NK2ROW Make(std::initializer_list<std::pair<std::uint16_t, std::u16string>> props)
    {
        NK2ROW row;
        for (const auto& [id, text] : props) {
            m_buffers.push_back(Utf16Bytes(text));
            NK2PROPERTY p;
            p.hdr.wPropId = id;
            p.hdr.wPropType = 0x001F;
            p.dwDataSize = static_cast<std::uint32_t>(m_buffers.back().size());
            // Empty text gets a null data pointer with a size of 0.
            p.pData = m_buffers.back().empty() ? nullptr : m_buffers.back().data();
            row[id] = p;
        }
        return row;
    }

private:
    // A list leaves each buffer where it is as more are added, so pointers handed to earlier rows
    // stay valid.
    std::list<Bytes> m_buffers;
};
