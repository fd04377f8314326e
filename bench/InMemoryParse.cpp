/*
 * Walks an in-memory image laid out as the reader expects. It counts rows and data-carrying
 * properties and copies their data end to end into the caller's arena, which is cleared first.
 */
#include "bench/InMemoryParse.h"

#include <cstring>

namespace {

std::uint32_t U32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

InMemoryResult ParseInMemory(const std::uint8_t* bytes, std::size_t size, std::vector<std::uint8_t>& arena)
{
    InMemoryResult r;
    arena.clear();
    // The first 16 bytes are a header. Each row starts with a 4-byte property count, and each
    // property with a 16-byte header whose first two bytes are its type.
    std::size_t pos = 16;
    while (pos + 4 <= size) {
        const std::uint32_t count = U32(bytes + pos);
        pos += 4;
        ++r.rows;
        for (std::uint32_t i = 0; i < count && pos + 16 <= size; ++i) {
            const std::uint16_t type = static_cast<std::uint16_t>(bytes[pos] | (bytes[pos + 1] << 8));
            pos += 16;
            if (type == 0x000D || type == 0x001E || type == 0x001F || type == 0x0048 || type == 0x0102) {
                if (pos + 4 > size)
                    break;
                std::uint32_t len = U32(bytes + pos);
                pos += 4;
                // A length that runs past the buffer is cut to what remains, so the copy ends at
                // size.
                if (len > size - pos)
                    len = static_cast<std::uint32_t>(size - pos);
                arena.insert(arena.end(), bytes + pos, bytes + pos + len);
                pos += len;
                ++r.props;
                r.dataBytes += len;
            }
        }
    }
    return r;
}
