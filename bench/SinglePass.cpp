#include "bench/SinglePass.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "fw/AnsiText.h"

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kBlock = 1024 * 1024;

// The file in 64 KiB chunks: the in-chunk case inline, the refill apart.
class ChunkReader {
public:
    explicit ChunkReader(int fd) : m_fd(fd), m_chunk(static_cast<std::uint8_t*>(std::malloc(kChunk))) {}
    ~ChunkReader() { std::free(m_chunk); }

    bool Read(void* out, std::size_t count)
    {
        if (count <= m_end - m_at) {
            std::memcpy(out, m_chunk + m_at, count);
            m_at += count;
            return true;
        }
        return ReadSlow(static_cast<std::uint8_t*>(out), count);
    }

private:
    __attribute__((noinline)) bool ReadSlow(std::uint8_t* out, std::size_t count)
    {
        while (count > 0) {
            if (m_at == m_end) {
                const ssize_t n = ::read(m_fd, m_chunk, kChunk);
                if (n <= 0)
                    return false;
                m_at = 0;
                m_end = static_cast<std::size_t>(n);
            }
            const std::size_t take = std::min(count, m_end - m_at);
            std::memcpy(out, m_chunk + m_at, take);
            m_at += take;
            out += take;
            count -= take;
        }
        return true;
    }

    int m_fd;
    std::uint8_t* m_chunk;
    std::size_t m_at = 0;
    std::size_t m_end = 0;
};

// One arena of 1 MiB blocks from the C allocator.
class Arena {
public:
    ~Arena()
    {
        for (void* b : m_blocks)
            std::free(b);
    }
    std::uint8_t* Take(std::size_t bytes)
    {
        bytes += bytes & 1;
        if (bytes > m_left) {
            const std::size_t size = std::max(bytes, kBlock);
            m_blocks.push_back(std::malloc(size));
            m_next = static_cast<std::uint8_t*>(m_blocks.back());
            m_left = size;
        }
        std::uint8_t* p = m_next;
        m_next += bytes;
        m_left -= bytes;
        return p;
    }

private:
    std::vector<void*> m_blocks;
    std::uint8_t* m_next = nullptr;
    std::size_t m_left = 0;
};

// Each byte's two hexadecimal digits as two UTF-16 units, little-endian.
struct HexPairs {
    std::uint32_t pairs[256];
    HexPairs()
    {
        static const char kDigits[] = "0123456789ABCDEF";
        for (unsigned b = 0; b < 256; ++b)
            pairs[b] = static_cast<std::uint32_t>(kDigits[b >> 4]) | (static_cast<std::uint32_t>(kDigits[b & 15]) << 16);
    }
} const g_hex;

// Records in blocks that are never copied.
template <typename T>
class BlockList {
public:
    ~BlockList()
    {
        for (T* b : m_blocks)
            std::free(b);
    }
    void Add(const T& item)
    {
        if (m_used == kPerBlock || m_blocks.empty()) {
            m_blocks.push_back(static_cast<T*>(std::malloc(sizeof(T) * kPerBlock)));
            m_used = 0;
        }
        m_blocks.back()[m_used++] = item;
        ++m_size;
    }
    std::size_t Size() const { return m_size; }

private:
    static constexpr std::size_t kPerBlock = kBlock / sizeof(T);
    std::vector<T*> m_blocks;
    std::size_t m_used = 0;
    std::size_t m_size = 0;
};

struct Record {
    const std::uint8_t* data;
    std::uint32_t size;
    std::uint16_t id;
    std::uint16_t type;
    std::uint64_t row;
};

std::uint32_t U32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

SinglePassResult SinglePass(const std::string& path)
{
    SinglePassResult r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return r;
    ChunkReader in(fd);
    Arena arena;
    BlockList<Record> records;
    std::vector<std::uint8_t> raw;
    std::uint8_t head[16];
    in.Read(head, 16);
    std::uint8_t field[20];
    while (in.Read(field, 4)) {
        const std::uint32_t count = U32(field);
        ++r.rows;
        for (std::uint32_t i = 0; i < count; ++i) {
            if (!in.Read(field, 16))
                break;
            const std::uint16_t type = static_cast<std::uint16_t>(field[0] | (field[1] << 8));
            const std::uint16_t id = static_cast<std::uint16_t>(field[2] | (field[3] << 8));
            if (type != 0x000D && type != 0x001E && type != 0x001F && type != 0x0048 && type != 0x0102)
                continue;
            if (!in.Read(field + 16, 4))
                break;
            const std::uint32_t len = U32(field + 16);
            std::uint8_t* data;
            std::uint32_t size;
            if (type != 0x0102) {
                data = arena.Take(len);
                if (!in.Read(data, len))
                    break;
                size = len;
            } else {
                if (raw.size() < len)
                    raw.resize(len);
                if (!in.Read(raw.data(), len))
                    break;
                if (id == 0x5FF7 || id == 0x0FFF) {
                    data = arena.Take(std::size_t(len) * 4);
                    for (std::uint32_t k = 0; k < len; ++k)
                        std::memcpy(data + 4 * k, &g_hex.pairs[raw[k]], 4);
                    size = len * 4;
                } else {
                    const void* zero = std::memchr(raw.data(), 0, len);
                    const std::size_t n = zero ? static_cast<const std::uint8_t*>(zero) - raw.data() : len;
                    data = arena.Take(n * 2);
                    size = static_cast<std::uint32_t>(
                        2 * fw::AnsiToUtf16(reinterpret_cast<const char*>(raw.data()), n,
                                            reinterpret_cast<char16_t*>(data), n));
                }
            }
            records.Add(Record{data, size, id, type, r.rows});
            r.dataBytes += size;
        }
    }
    r.props = records.Size();
    ::close(fd);
    return r;
}
