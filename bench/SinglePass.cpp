/*
 * Implements the single pass in three parts. ChunkReader streams the file through one 64 KiB
 * buffer. Arena hands out even-sized slices of 1 MiB blocks that live as long as the SinglePass.
 * HexPairs turns a byte into two UTF-16 digits with one 4-byte copy. Scan must run before Group,
 * because Group builds rows that point into entries from the 1-based row and property numbers Scan
 * stored.
 */
#include "bench/SinglePass.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fw/AnsiText.h"
#include "nk2/NK2Records.h"

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kBlock = 1024 * 1024;

// The file in 64 KiB chunks: the in-chunk case inline, the refill apart.
class ChunkReader {
public:
    explicit ChunkReader(int fd) : m_fd(fd), m_chunk(static_cast<std::uint8_t*>(std::malloc(kChunk))) {}
    ~ChunkReader() { std::free(m_chunk); }

    // Bytes consumed so far.
    std::uint64_t Position() const { return m_base + m_at; }

    bool Read(void* out, std::size_t count)
    {
        // Fast path: the whole request lies inside the current chunk. Anything else, including a
        // read across a chunk end, goes to ReadSlow.
        if (count <= m_end - m_at) {
            std::memcpy(out, m_chunk + m_at, count);
            m_at += count;
            return true;
        }
        return ReadSlow(static_cast<std::uint8_t*>(out), count);
    }

private:
    // Copies what the chunk still holds, refills it with the next read and repeats. On end of file
    // or error it returns false with part of out already written.
    __attribute__((noinline)) bool ReadSlow(std::uint8_t* out, std::size_t count)
    {
        while (count > 0) {
            if (m_at == m_end) {
                const ssize_t n = ::read(m_fd, m_chunk, kChunk);
                if (n <= 0)
                    return false;
                // m_base grows by the size of the chunk just used up, so Position stays the file
                // offset: after two full chunks and 10 bytes of a third it is 131082.
                m_base += m_end;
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
    std::uint64_t m_base = 0;  // file offset of the chunk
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
        // Rounds an odd size up, so 5 bytes take 6 and every slice starts on an even address, as
        // the UTF-16 text written into it needs.
        bytes += bytes & 1;
        // A request larger than what is left opens a new block of at least 1 MiB. The old block's
        // remainder goes unused and is freed only in the destructor.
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
        // The low half holds the high digit, so on a little-endian machine the 4-byte copy writes
        // it first: byte 0x3C gives '3' then 'C'.
        for (unsigned b = 0; b < 256; ++b)
            pairs[b] = static_cast<std::uint32_t>(kDigits[b >> 4]) | (static_cast<std::uint32_t>(kDigits[b & 15]) << 16);
    }
} const g_hex;

std::uint32_t U32(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

struct SinglePass::State {
    int fd = -1;
    std::uint64_t length = 0;
    std::uint64_t rows = 0;
    std::uint64_t maxCount = 0;
    std::uint64_t dataBytes = 0;
    Arena arena;
    std::vector<NK2PROPERTY> props;
    std::vector<NK2ROW::value_type> entries;
    std::vector<NK2ROW> rowList;
};

SinglePass::SinglePass(const std::string& path) : m_state(new State)
{
    m_state->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (m_state->fd >= 0 && ::fstat(m_state->fd, &st) == 0)
        m_state->length = static_cast<std::uint64_t>(st.st_size);
}

SinglePass::~SinglePass()
{
    if (m_state->fd >= 0)
        ::close(m_state->fd);
}

// Rows is filled only by Group and Props only by Scan, so before Group runs, Rows returns 0.
std::uint64_t SinglePass::Rows() const { return m_state->rowList.size(); }
std::uint64_t SinglePass::Props() const { return m_state->props.size(); }
std::uint64_t SinglePass::DataBytes() const { return m_state->dataBytes; }

void SinglePass::Scan()
{
    State& s = *m_state;
    if (s.fd < 0)
        return;
    // One reservation from the file's size: a realistic file never grows it.
    s.props.reserve(static_cast<std::size_t>(s.length / 40));
    ChunkReader in(s.fd);
    std::vector<std::uint8_t> raw;
    std::uint8_t head[16];
    in.Read(head, 16);
    std::uint8_t field[20];
    while (in.Read(field, 4)) {
        const std::uint32_t count = U32(field);
        // A row with too large a count is not counted, and the scan stops there.
        if (count > kMaxTrustedPropCount)
            break;
        if (count > s.maxCount)
            s.maxCount = count;
        ++s.rows;
        for (std::uint32_t i = 0; i < count; ++i) {
            if (!in.Read(field, 16))
                break;
            NK2PROPERTY rec;
            std::memcpy(&rec.hdr, field, 16);
            const std::uint16_t type = rec.hdr.wPropType;
            const std::uint16_t id = rec.hdr.wPropId;
            // Properties of other types have no length or data here and are dropped. They still
            // advance i, so ullPropNo keeps each property's position in its row.
            if (type != 0x000D && type != 0x001E && type != 0x001F && type != 0x0048 && type != 0x0102)
                continue;
            if (!in.Read(field + 16, 4))
                break;
            // This is the number of bytes left in the file after the length field. A declared
            // length is cut to it, so a length of 1000 with 300 bytes left reads and stores 300.
            const std::uint64_t left = s.length - std::min(s.length, in.Position());
            const std::uint32_t len = static_cast<std::uint32_t>(std::min<std::uint64_t>(U32(field + 16), left));
            std::uint8_t* data;
            std::uint32_t size;
            if (type != 0x0102) {
                data = s.arena.Take(len);
                if (!in.Read(data, len))
                    break;
                size = len;
            } else {
                if (raw.size() < len)
                    raw.resize(len);
                if (!in.Read(raw.data(), len))
                    break;
                // These two ids are stored as hex text at four bytes per source byte, so 8 bytes
                // become 32.
                if (id == 0x5FF7 || id == 0x0FFF) {
                    data = s.arena.Take(std::size_t(len) * 4);
                    for (std::uint32_t k = 0; k < len; ++k)
                        std::memcpy(data + 4 * k, &g_hex.pairs[raw[k]], 4);
                    size = len * 4;
                } else {
                    // Other binaries are converted only up to their first zero byte. The arena
                    // gets two bytes per source byte, and size is twice the count the conversion
                    // returns.
                    const void* zero = std::memchr(raw.data(), 0, len);
                    const std::size_t n = zero ? static_cast<const std::uint8_t*>(zero) - raw.data() : len;
                    data = s.arena.Take(n * 2);
                    size = static_cast<std::uint32_t>(
                        2 * fw::AnsiToUtf16(reinterpret_cast<const char*>(raw.data()), n,
                                            reinterpret_cast<char16_t*>(data), n));
                }
            }
            rec.pData = size > 0 ? data : nullptr;
            rec.dwDataSize = size;
            rec.ullRowNo = s.rows;
            rec.ullPropNo = i + 1;
            s.props.push_back(rec);
            s.dataBytes += size;
        }
    }
}

void SinglePass::Group()
{
    State& s = *m_state;
    // entries is reserved for every property, so it never reallocates while rows are added, and
    // the data() pointers already given to earlier rows stay valid.
    s.entries.reserve(s.props.size());
    s.rowList.reserve(static_cast<std::size_t>(s.rows));
    std::size_t cursor = 0;
    for (std::uint64_t rowNo = 1; rowNo <= s.rows; ++rowNo) {
        const std::size_t start = s.entries.size();
        // Scan appended properties row by row, so a single cursor walk collects each row's run. A
        // row with no kept properties gets an empty slice.
        for (; cursor < s.props.size() && s.props[cursor].ullRowNo == rowNo; ++cursor)
            s.entries.emplace_back(s.props[cursor].hdr.wPropId, s.props[cursor]);
        const auto begin = s.entries.begin() + static_cast<std::ptrdiff_t>(start);
        std::sort(begin, s.entries.end(), [](const NK2ROW::value_type& a, const NK2ROW::value_type& b) {
            return a.first != b.first ? a.first < b.first : a.second.ullPropNo < b.second.ullPropNo;
        });
        auto kept = begin;
        // After the sort, equal ids sit together in property order, so keeping each run's last
        // entry keeps the highest ullPropNo: ids 5, 3, 5 at positions 1, 2, 3 leave (3,2) and
        // (5,3).
        for (auto it = begin; it != s.entries.end(); ++it) {
            if (it + 1 != s.entries.end() && (it + 1)->first == it->first)
                continue;
            *kept++ = *it;
        }
        s.entries.erase(kept, s.entries.end());
        s.rowList.emplace_back(s.entries.data() + start, s.entries.size() - start);
    }
}
