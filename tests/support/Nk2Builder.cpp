/*
 * Builds test file bytes as a 16-byte header whose last four bytes hold the row count, then rows,
 * then an optional footer. Each row is a 32-bit property count followed by its properties.
 * PropBytes writes each property as type, id, a reserved word and its value bytes; the types
 * listed in IsStored also add a 32-bit length and their data. Numbers are written low byte first.
 * Nk2Builder gathers rows in its body, and Build puts the header in front. RealisticFile fills a
 * builder with many rows of repeatable pseudo-random content.
 */
#include "support/Nk2Builder.h"

#include <cstdio>
#include <string>

// Low byte first: 0x1234 gives 34 12.
void AppendU16(Bytes& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void AppendU32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes Utf16Bytes(const std::u16string& text)
{
    Bytes out;
    for (char16_t c : text)
        AppendU16(out, c);
    return out;
}

namespace {

bool IsStored(std::uint16_t type)
{
    return type == 0x000D || type == 0x001E || type == 0x001F || type == 0x0048 || type == 0x0102;
}

}  // namespace

PropSpec Make(std::uint16_t type, std::uint16_t id, Bytes data)
{
    PropSpec p;
    p.type = type;
    p.id = id;
    p.data = std::move(data);
    return p;
}

PropSpec Unicode(std::uint16_t id, const std::u16string& text, bool terminate)
{
    Bytes data = Utf16Bytes(text);
    // terminate adds one zero UTF-16 unit, and its two bytes count in the length; "ab" then stores
    // 6 bytes.
    if (terminate)
        AppendU16(data, 0);
    return Make(0x001F, id, data);
}

PropSpec String8(std::uint16_t id, const std::string& text, bool terminate)
{
    Bytes data(text.begin(), text.end());
    if (terminate)
        data.push_back(0);
    return Make(0x001E, id, data);
}

PropSpec Binary(std::uint16_t id, const Bytes& data) { return Make(0x0102, id, data); }
PropSpec Object(std::uint16_t id, const Bytes& data) { return Make(0x000D, id, data); }
PropSpec Guid(std::uint16_t id, const Bytes& data) { return Make(0x0048, id, data); }

PropSpec Long(std::uint16_t id, std::uint32_t value)
{
    // The number fills the first four value bytes low byte first, so 1 gives 01 00 00 00.
    PropSpec p = Make(0x0003, id, {});
    for (int i = 0; i < 4; ++i)
        p.value[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return p;
}

PropSpec ErrorValue(std::uint16_t id)
{
    PropSpec p = Make(0x000A, id, {});
    p.value = {0x0F, 0x01, 0x04, 0x80, 0, 0, 0, 0};
    return p;
}

Bytes PropBytes(const PropSpec& prop)
{
    Bytes out;
    AppendU16(out, prop.type);
    AppendU16(out, prop.id);
    AppendU32(out, prop.reserved);
    out.insert(out.end(), prop.value.begin(), prop.value.end());
    if (IsStored(prop.type)) {
        // statedLength, when set, is written in place of the real size, so a property can claim
        // more or fewer bytes than follow it; the data itself is always written in full.
        AppendU32(out, prop.statedLength.value_or(static_cast<std::uint32_t>(prop.data.size())));
        out.insert(out.end(), prop.data.begin(), prop.data.end());
    }
    return out;
}

// Of this default header, only the first twelve bytes are kept; Build replaces the last four with
// the row count.
Nk2Builder::Nk2Builder() : m_header{0x0D, 0xF0, 0xAD, 0xBA, 0x0A, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0} {}

Nk2Builder& Nk2Builder::Header(const Bytes& header)
{
    m_header = header;
    // A custom header is written exactly as given with no count patched in, so a test can state a
    // count that does not match the rows.
    m_customHeader = true;
    return *this;
}

Nk2Builder& Nk2Builder::Row(const std::vector<PropSpec>& props, std::optional<std::uint32_t> count)
{
    // A given count replaces the real number of properties, so a row can claim more or fewer than
    // actually follow.
    AppendU32(m_body, count.value_or(static_cast<std::uint32_t>(props.size())));
    for (const auto& p : props) {
        Bytes b = PropBytes(p);
        m_body.insert(m_body.end(), b.begin(), b.end());
    }
    // Only Row adds to the header's count; bytes from Raw, U32 and Footer do not.
    ++m_rowCount;
    return *this;
}

Nk2Builder& Nk2Builder::Raw(const Bytes& bytes)
{
    m_body.insert(m_body.end(), bytes.begin(), bytes.end());
    return *this;
}

Nk2Builder& Nk2Builder::U32(std::uint32_t value)
{
    AppendU32(m_body, value);
    return *this;
}

Nk2Builder& Nk2Builder::Footer()
{
    // A zero word and then eight fixed bytes end the body.
    AppendU32(m_body, 0);
    Bytes filetime = {0x00, 0x80, 0x3E, 0xD5, 0xDE, 0xB1, 0x9D, 0x01};
    m_body.insert(m_body.end(), filetime.begin(), filetime.end());
    return *this;
}

Bytes Nk2Builder::Build() const
{
    Bytes out = m_header;
    if (!m_customHeader) {
        // With two rows, bytes 12 to 15 become 02 00 00 00 and the body starts at byte 16.
        out.resize(12);
        AppendU32(out, m_rowCount);
    }
    out.insert(out.end(), m_body.begin(), m_body.end());
    return out;
}

namespace {

struct Lcg {
    std::uint32_t state;
    std::uint32_t Next()
    {
        // The multiply and add wrap modulo 2^32. Next returns the upper 24 bits of the new state,
        // and Fill keeps the low 8 of those.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    Bytes Fill(std::size_t n)
    {
        Bytes b(n);
        for (auto& x : b)
            x = static_cast<std::uint8_t>(Next());
        return b;
    }
};

// Each byte becomes one UTF-16 unit, so only ASCII text comes through unchanged.
std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

}  // namespace

Bytes RealisticFile(std::size_t entries, std::uint32_t seed)
{
    // The same seed always gives the same bytes, so a file is the same on every run.
    Lcg rng{seed};
    Nk2Builder b;
    for (std::size_t i = 0; i < entries; ++i) {
        char name[64];
        // %05u zero-pads to five digits, so entry 42 becomes person00042; larger indexes simply
        // grow longer.
        std::snprintf(name, sizeof(name), "person%05u", static_cast<unsigned>(i));
        const std::string address = std::string(name) + "@example.com";
        const std::string display = "Person " + std::to_string(i);
        // Entry ids are 100 to 169 bytes long, and the same bytes go into two properties.
        Bytes entryId = rng.Fill(100 + rng.Next() % 70);
        // The last property counts down from entries to 1; three entries give 3, 2, 1.
        std::vector<PropSpec> props = {
            Unicode(0x6001, Ascii(address)),
            Binary(0x0C15, rng.Fill(16)),
            ErrorValue(0x39FE),
            ErrorValue(0x3A00),
            Long(0x3A71, 0),
            Binary(0x3A40, {0}),
            Long(0x3900, 0),
            Binary(0x300B, Bytes(address.begin(), address.end())),
            Binary(0x0FF9, rng.Fill(16)),
            Binary(0x0FFF, entryId),
            Long(0x0FFE, 6),
            Unicode(0x3003, Ascii(address)),
            Unicode(0x3002, u"SMTP"),
            Unicode(0x3001, Ascii(display)),
            Long(0x5FFF, 0),
            Long(0x5FDE, 0),
            Long(0x5FFD, 0),
            Binary(0x5FF6, rng.Fill(32)),
            Binary(0x5FF7, entryId),
            Long(0x5FDF, 0),
            Unicode(0x6002, Ascii(address)),
            Unicode(0x6003, Ascii(display + " <" + address + ">")),
            Long(0x6004, static_cast<std::uint32_t>(entries - i)),
        };
        // A random reserved word on each property keeps any row from depending on a zero there.
        for (auto& p : props)
            p.reserved = rng.Next();
        b.Row(props);
    }
    // The footer comes after the last row and is not counted as one.
    b.Footer();
    return b.Build();
}
