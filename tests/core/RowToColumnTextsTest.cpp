// Which value stands in which grid column.
#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "frame/RowToColumnTexts.h"
#include "support/Nk2Builder.h"

namespace {

Bytes T(const std::u16string& s) { return Utf16Bytes(s); }

typedef std::array<const char16_t*, 8> Expected;  // null: no value

struct MappingCase {
    const char* name;
    std::vector<std::pair<std::uint16_t, std::u16string>> props;
    Expected expected;
};

void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

class Mapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, PlacesEachValue)
{
    const MappingCase& c = GetParam();
    // A list, so that later push_back calls never move the bytes that earlier properties point at
    // through pData.
    std::list<Bytes> buffers;
    NK2ROW row;
    for (const auto& [id, text] : c.props) {
        buffers.push_back(T(text));
        NK2PROPERTY p;
        p.hdr.wPropId = id;
        p.dwDataSize = static_cast<std::uint32_t>(buffers.back().size());
        p.pData = buffers.back().empty() ? nullptr : buffers.back().data();
        row[id] = p;
    }
    const ColumnTexts texts = RowToColumnTexts(row);
    // A null in the expected array means the column holds no value at all, which is not the same
    // as an empty string.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        if (c.expected[k]) {
            ASSERT_TRUE(texts[k].has_value());
            EXPECT_EQ(*texts[k], std::u16string(c.expected[k]));
        } else {
            EXPECT_FALSE(texts[k].has_value());
        }
    }
}

// Columns take 0x6001, 0x3001, 0x3002, 0x3003, 0x39FE, 0x3A00, 0x5FF7 and 0x6003 in that order.
// Without 0x6001, column 0 takes the display name from column 1, or failing that the email from
// column 3, and the column it came from is left empty. An empty 0x6001 still counts as present.
// 0x0FFF is used for column 6 only when 0x5FF7 is absent, and it moves to column 0 when none of
// those fills it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mapping,
    ::testing::Values(
        MappingCase{"NoColumnProperty", {{0x0C15, u"x"}}, {}},
        MappingCase{"AllInTheirColumns",
                    {{0x6001, u"s"}, {0x3001, u"d"}, {0x3002, u"t"}, {0x3003, u"e"}, {0x39FE, u"m"}, {0x3A00, u"a"},
                     {0x5FF7, u"ID"}, {0x6003, u"dd"}},
                    {u"s", u"d", u"t", u"e", u"m", u"a", u"ID", u"dd"}},
        MappingCase{"DisplayNameMovesToColumn0", {{0x3001, u"d"}, {0x3003, u"e"}},
                    {u"d", nullptr, nullptr, u"e", nullptr, nullptr, nullptr, nullptr}},
        MappingCase{"EmailAlone", {{0x3003, u"e"}}, {u"e"}},
        MappingCase{"EmptySearchStringIsAValue", {{0x6001, u""}, {0x3001, u"d"}},
                    {u"", u"d", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        MappingCase{"EntryIdPrefersTheFirstId", {{0x6001, u"s"}, {0x5FF7, u"A"}, {0x0FFF, u"B"}},
                    {u"s", nullptr, nullptr, nullptr, nullptr, nullptr, u"A", nullptr}},
        MappingCase{"FallbackEntryIdMovesToColumn0", {{0x0FFF, u"B"}, {0x6003, u"dd"}},
                    {u"B", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, u"dd"}},
        MappingCase{"FallbackEntryIdInItsColumn", {{0x3001, u"d"}, {0x0FFF, u"B"}},
                    {u"d", nullptr, nullptr, nullptr, nullptr, nullptr, u"B", nullptr}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    Bytes data;
    std::u16string text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PropertyTextExtent : public ::testing::TestWithParam<TextCase> {};

// Each case's data sits under 0x6001, so its text lands in column 0.
TEST_P(PropertyTextExtent, ReadsNoFurtherThanTheData)
{
    const TextCase& c = GetParam();
    // Exactly sized heap copy, so that ASan sees any read past it.
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[c.data.size()]);
    std::copy(c.data.begin(), c.data.end(), data.get());
    NK2ROW row;
    NK2PROPERTY p;
    p.hdr.wPropId = 0x6001;
    p.dwDataSize = static_cast<std::uint32_t>(c.data.size());
    // An empty value gets a null pData, so no byte can be read from it.
    p.pData = c.data.empty() ? nullptr : data.get();
    row[0x6001] = p;
    const ColumnTexts texts = RowToColumnTexts(row);
    ASSERT_TRUE(texts[0].has_value());
    EXPECT_EQ(*texts[0], c.text);
}

// Bytes are read as little-endian UTF-16 pairs within dwDataSize. Text ends at the first zero pair
// and an odd last byte is dropped. A surrogate pair passes through as two units, and 8-bit 'h','i'
// becomes the single unit 0x6968.
INSTANTIATE_TEST_SUITE_P(Cases, PropertyTextExtent,
                         ::testing::Values(TextCase{"NoNul", {'a', 0, 'b', 0}, u"ab"},
                                           TextCase{"NulEnds", {'a', 0, 0, 0, 'b', 0}, u"a"},
                                           TextCase{"OddByteDropped", {'a', 0, 'b'}, u"a"},
                                           TextCase{"Empty", {}, u""},
                                           TextCase{"Surrogates", {0x3D, 0xD8, 0x00, 0xDE}, u"\U0001F600"},
                                           // 8-bit data is read as pairs all the same.
                                           TextCase{"EightBitAsPairs", {'h', 'i'}, u"\u6968"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
