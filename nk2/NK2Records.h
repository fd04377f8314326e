// The records in which the reader hands properties and rows to its users.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Stored property types.
constexpr std::uint16_t kPropTypeObject = 0x000D;
constexpr std::uint16_t kPropTypeString8 = 0x001E;
constexpr std::uint16_t kPropTypeUnicode = 0x001F;
constexpr std::uint16_t kPropTypeGuid = 0x0048;
constexpr std::uint16_t kPropTypeBinary = 0x0102;

// Property ids with a role in the reader.
constexpr std::uint16_t kPropIdSearchString = 0x6001;
constexpr std::uint16_t kPropIdEntryId = 0x5FF7;
constexpr std::uint16_t kPropIdEntryIdAlt = 0x0FFF;

constexpr std::uint32_t kFileHeaderSize = 16;
constexpr std::uint32_t kPropHeaderSize = 16;
constexpr std::uint32_t kMaxTrustedPropCount = 1000;

#pragma pack(push, 1)
// The 16-byte property header as the file stores it (little-endian).
struct NK2PROPHEADER {
    std::uint16_t wPropType;
    std::uint16_t wPropId;
    std::uint32_t dwReserved;
    std::uint8_t abValue[8];

    NK2PROPHEADER() : wPropType(0), wPropId(0), dwReserved(0), abValue{} {}
};
#pragma pack(pop)
static_assert(sizeof(NK2PROPHEADER) == 16, "the file layout");

// One stored property. Copies share pData; the reader's list owns it.
struct NK2PROPERTY {
    NK2PROPHEADER hdr;
    std::uint32_t dwDataSize;
    void* pData;
    std::uint64_t ullRowNo;
    std::uint64_t ullPropNo;

    NK2PROPERTY() : dwDataSize(0), pData(nullptr), ullRowNo(0), ullPropNo(0) {}
};

// One row: property id to the last property of that id in the row, in
// ascending id order. A row the reader made is a slice of the reader's own
// entries and lives as long as the reader, like the data it points to; a row
// built with operator[] holds its entries itself.
class NK2ROW {
public:
    typedef std::uint64_t key_type;
    typedef NK2PROPERTY mapped_type;
    typedef std::pair<std::uint64_t, NK2PROPERTY> value_type;
    typedef const value_type* const_iterator;
    typedef const_iterator iterator;

    NK2ROW() = default;
    // Entries sorted by id, each id once, in storage that outlives the row.
    NK2ROW(const value_type* first, std::size_t count) : m_first(first), m_count(count) {}
    NK2ROW(const NK2ROW& other) { *this = other; }
    NK2ROW(NK2ROW&& other) noexcept { *this = std::move(other); }
    NK2ROW& operator=(const NK2ROW& other);
    NK2ROW& operator=(NK2ROW&& other) noexcept;

    const_iterator begin() const { return m_first; }
    const_iterator end() const { return m_first + m_count; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const_iterator find(key_type id) const;
    std::size_t count(key_type id) const { return find(id) == end() ? 0 : 1; }
    const NK2PROPERTY& at(key_type id) const;  // std::out_of_range for an id the row lacks
    NK2PROPERTY& operator[](key_type id);      // inserts a zeroed record for a new id
    void clear();

private:
    const value_type* m_first = nullptr;
    std::size_t m_count = 0;
    std::vector<value_type> m_own;  // the entries of a row built with operator[]
};
