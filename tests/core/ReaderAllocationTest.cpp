// The reader when memory runs out: every allocation it makes is refused in
// turn, once or from then on. Nothing may escape the reader, and what it keeps
// is what a full run keeps, less the one property (or the rest of the rows)
// that could not be had. Its own executable: it replaces the global new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "app/RunState.h"
#include "nk2/NK2Reader.h"
#include "support/TempFile.h"

namespace {

// Allocations still granted before the first refusal; negative: never refuse.
long long g_grantsLeft = -1;
bool g_refuseOnward = false;  // once refused, refuse every later one too
long long g_counted = 0;      // allocations asked for while armed

bool Refuse()
{
    if (g_grantsLeft < 0)
        return false;
    ++g_counted;
    if (g_grantsLeft > 0) {
        --g_grantsLeft;
        return false;
    }
    if (!g_refuseOnward)
        g_grantsLeft = -1;
    return true;
}

void* Allocate(std::size_t size) noexcept { return Refuse() ? nullptr : std::malloc(size ? size : 1); }

}  // namespace

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // this new is malloc
#endif

void* operator new(std::size_t size)
{
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// What a run kept, in plain values, taken with the failures off.
struct Kept {
    typedef std::tuple<std::uint64_t, std::uint64_t, std::uint16_t, std::uint16_t, Bytes> Prop;
    bool opened = false;
    bool threw = false;
    std::uint64_t rowsFound = 0;
    std::vector<Prop> props;
    std::vector<std::vector<Prop>> rows;
};

Kept::Prop Describe(const NK2PROPERTY& p)
{
    const auto* data = static_cast<const std::uint8_t*>(p.pData);
    return Kept::Prop(p.ullRowNo, p.ullPropNo, p.hdr.wPropType, p.hdr.wPropId,
                      data ? Bytes(data, data + p.dwDataSize) : Bytes());
}

// grants < 0 runs without refusals; counted gets the allocations asked for.
Kept RunUnderRefusals(const std::u16string& path, long long grants, bool onward, long long* counted = nullptr)
{
    Kept kept;
    CRunState::Current().SetBusy(1);
    CNK2Reader reader;
    std::u16string argument = path;  // the caller's copy is not the reader's
    g_counted = 0;
    g_refuseOnward = onward;
    g_grantsLeft = grants < 0 ? 0x7FFFFFFFFFFFLL : grants;
    try {
        kept.opened = reader.Open(std::move(argument)) == 1;
        if (kept.opened) {
            reader.ReadHeader();
            reader.ScanEntries();
            reader.GroupRows();
        }
    } catch (...) {
        kept.threw = true;
    }
    g_grantsLeft = -1;
    if (counted)
        *counted = g_counted;
    kept.rowsFound = reader.m_ullRowsFound;
    for (const NK2PROPERTY& p : reader.m_props)
        kept.props.push_back(Describe(p));
    for (const NK2ROW& row : reader.m_rows) {
        kept.rows.emplace_back();
        for (const auto& entry : row)
            kept.rows.back().push_back(Describe(entry.second));
    }
    return kept;
}

// How many of the reference's items the run lacks, when its items are the
// reference's in the same order; -1 when it holds anything else.
template <typename T>
long long Lacking(const std::vector<T>& reference, const std::vector<T>& got)
{
    std::size_t r = 0;
    for (const T& item : got) {
        while (r < reference.size() && !(reference[r] == item))
            ++r;
        if (r == reference.size())
            return -1;
        ++r;
    }
    return static_cast<long long>(reference.size() - got.size());
}

Bytes MixedFile()
{
    Bytes big(70000, 'x');  // larger than the file's own buffer
    big[69000] = 0;
    Bytes file = Nk2Builder()
                     .Row({Unicode(0x6001, u"a@b"), Binary(0x5FF7, {1, 2, 3}), String8(0x3002, "SMTP"),
                           Object(0x3A40, {9}), Guid(0x0C15, Bytes(16, 7)), Long(0x6004, 2),
                           Binary(0x3001, {'N', 0xE9, 0, 'z'}), Binary(0x0FFF, {})})
                     .Row({})
                     .Row({Binary(0x300B, big), Unicode(0x3003, u"e@x")})
                     .Build();
    AppendU32(file, 5000);  // an absurd count: the next row is searched for
    file.push_back(0xEE);
    AppendU32(file, 2);
    const Bytes next = PropBytes(Unicode(0x6001, u"found"));
    file.insert(file.end(), next.begin(), next.end());
    const Bytes cut = PropBytes(Binary(0x5FF6, Bytes(40, 0x41)));
    file.insert(file.end(), cut.begin(), cut.end() - 10);  // the end cuts its data short
    return file;
}

TEST(ReaderAllocation, EachRefusalCostsOnePropertyOrTheRemainingRowsAndNothingIsThrown)
{
    TempFile file(MixedFile());
    long long total = 0;
    const Kept reference = RunUnderRefusals(file.Path(), -1, false, &total);
    ASSERT_TRUE(reference.opened);
    ASSERT_FALSE(reference.threw);
    ASSERT_EQ(reference.rowsFound, 4u);
    ASSERT_EQ(reference.props.size(), 11u);
    ASSERT_GT(total, 3);

    long long runsWithALoss = 0;
    for (long long n = 0; n <= total; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n + 1) + " of " + std::to_string(total) + " refused");
        const Kept got = RunUnderRefusals(file.Path(), n, false);
        ASSERT_FALSE(got.threw);
        if (!got.opened)
            continue;
        EXPECT_EQ(got.rowsFound, reference.rowsFound);
        const long long lostProps = Lacking(reference.props, got.props);
        ASSERT_GE(lostProps, 0);
        ASSERT_LE(got.rows.size(), reference.rows.size());
        long long lostEntries = 0;
        for (std::size_t r = 0; r < got.rows.size(); ++r) {
            const long long lost = Lacking(reference.rows[r], got.rows[r]);
            ASSERT_GE(lost, 0) << "row " << r;
            lostEntries += lost;
        }
        const bool rowsCut = got.rows.size() < reference.rows.size();
        // One refusal: one property, from the list or from its row, or the rows from there on.
        EXPECT_LE(lostProps, 1);
        EXPECT_LE(lostEntries + (rowsCut ? 1 : 0), 1);
        if (lostProps > 0 || lostEntries > 0 || rowsCut)
            ++runsWithALoss;
    }
    EXPECT_GT(runsWithALoss, 0);  // the refusals reached what the reader keeps
}

TEST(ReaderAllocation, NoMemoryFromSomePointOnEndsTheRunQuietly)
{
    TempFile file(MixedFile());
    long long total = 0;
    const Kept reference = RunUnderRefusals(file.Path(), -1, false, &total);
    for (long long n = 0; n <= total; ++n) {
        SCOPED_TRACE("allocations from " + std::to_string(n + 1) + " on refused");
        const Kept got = RunUnderRefusals(file.Path(), n, true);
        ASSERT_FALSE(got.threw);
        if (!got.opened)
            continue;
        EXPECT_EQ(got.rowsFound, reference.rowsFound);
        EXPECT_GE(Lacking(reference.props, got.props), 0);
        ASSERT_LE(got.rows.size(), reference.rows.size());
        for (std::size_t r = 0; r < got.rows.size(); ++r)
            EXPECT_GE(Lacking(reference.rows[r], got.rows[r]), 0) << "row " << r;
    }
}

}  // namespace
