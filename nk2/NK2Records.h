// The records in which the reader hands properties and rows to its users.
#pragma once

#include <cstdint>
#include <map>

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

// One row: property id to the last property of that id in the row.
typedef std::map<std::uint64_t, NK2PROPERTY> NK2ROW;
