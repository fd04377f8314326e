// Builds nickname cache bytes from a readable description, so that each test
// shows the bytes it needs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

typedef std::vector<std::uint8_t> Bytes;

struct PropSpec {
    std::uint16_t type = 0;
    std::uint16_t id = 0;
    Bytes data;                                // written only for the five stored types
    std::optional<std::uint32_t> statedLength; // a length that differs from data.size()
    std::uint32_t reserved = 0;
    std::array<std::uint8_t, 8> value{};
};

// Any type with the data as given.
PropSpec Make(std::uint16_t type, std::uint16_t id, Bytes data);
PropSpec Unicode(std::uint16_t id, const std::u16string& text, bool terminate = true);
PropSpec String8(std::uint16_t id, const std::string& text, bool terminate = true);
PropSpec Binary(std::uint16_t id, const Bytes& data);
PropSpec Object(std::uint16_t id, const Bytes& data);
PropSpec Guid(std::uint16_t id, const Bytes& data);
PropSpec Long(std::uint16_t id, std::uint32_t value);    // type 0x0003: header only
PropSpec ErrorValue(std::uint16_t id);                   // type 0x000A: header only

class Nk2Builder {
public:
    Nk2Builder();  // with the usual 16-byte header, row count 0

    Nk2Builder& Header(const Bytes& header);  // any 16 bytes
    // A row; count defaults to the number of properties.
    Nk2Builder& Row(const std::vector<PropSpec>& props, std::optional<std::uint32_t> count = std::nullopt);
    Nk2Builder& Raw(const Bytes& bytes);
    Nk2Builder& U32(std::uint32_t value);
    Nk2Builder& Footer();  // a zero and a FILETIME

    Bytes Build() const;  // header row count set to the rows added
    std::size_t Size() const { return m_body.size() + 16; }

private:
    Bytes m_header;
    Bytes m_body;
    std::uint32_t m_rowCount = 0;
    bool m_customHeader = false;
};

void AppendU16(Bytes& out, std::uint16_t v);
void AppendU32(Bytes& out, std::uint32_t v);
Bytes PropBytes(const PropSpec& prop);
Bytes Utf16Bytes(const std::u16string& text);

// A realistic file: n SMTP entries as Outlook writes them (about 1 KB each).
Bytes RealisticFile(std::size_t entries, std::uint32_t seed = 1);
