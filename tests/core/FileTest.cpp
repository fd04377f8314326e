// The file object, and the promise never to change or share the cache file.
#include <gtest/gtest.h>

#include "fw/File.h"
#include "support/ReaderRun.h"

namespace {

TEST(File, ReadsAcrossItsBufferAndAfterSeeks)
{
    // The bytes follow i * 7 + (i >> 8), so a read from the wrong offset shows; for example, i =
    // 256 gives 1793, kept as 1.
    Bytes bytes(200000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    TempFile tmp(bytes);
    fw::File f;
    ASSERT_TRUE(f.OpenExclusive(tmp.Path()));
    EXPECT_EQ(f.GetLength(), bytes.size());

    Bytes got(70000);
    // The first 10 bytes put the position mid-buffer, so the next read starts part way through
    // what is already buffered.
    ASSERT_EQ(f.Read(got.data(), 10), 10u);
    ASSERT_EQ(f.Read(got.data() + 10, 69990), 69990u);  // spans the buffer's end
    EXPECT_TRUE(std::equal(got.begin(), got.end(), bytes.begin()));
    EXPECT_EQ(f.GetPosition(), 70000u);

    // The 16 bytes from 65530 cross offset 65536, so the seek must drop or refill whatever was
    // buffered before.
    ASSERT_TRUE(f.Seek(65530));
    std::uint8_t small[16];
    ASSERT_EQ(f.Read(small, 16), 16u);
    EXPECT_TRUE(std::equal(small, small + 16, bytes.begin() + 65530));

    ASSERT_TRUE(f.Seek(bytes.size() - 3));
    // A short read at the end returns the bytes that exist, and the following read returns 0.
    EXPECT_EQ(f.Read(small, 16), 3u);  // the end cuts it short
    EXPECT_EQ(f.Read(small, 16), 0u);
    // Reaching the end is not a failure.
    EXPECT_FALSE(f.HasFailed());
}

TEST(File, RefusesMissingReadOnlyAndAlreadyOpenFiles)
{
    TempDir dir;
    fw::File f;
    // A missing path and a folder both fail without throwing, and the same object can still be
    // opened afterwards.
    EXPECT_FALSE(f.OpenExclusive(dir.Join(u"missing.nk2")));
    EXPECT_FALSE(f.OpenExclusive(dir.Path()));  // a folder is no file

    const std::u16string readOnly = dir.Join(u"ro.nk2");
    WriteFileBytes(readOnly, Bytes(32, 0));
    ASSERT_TRUE(SetReadOnly(readOnly, true));
    // A read-only file is refused even though it exists.
    EXPECT_FALSE(f.OpenExclusive(readOnly));

    const std::u16string held = dir.Join(u"held.nk2");
    WriteFileBytes(held, Bytes(32, 0));
    fw::File holder;
    ASSERT_TRUE(holder.OpenExclusive(held));
    // While another object holds the file, opening it fails; once the holder closes it, the same
    // object opens it.
    EXPECT_FALSE(f.OpenExclusive(held));
    holder.Close();
    EXPECT_TRUE(f.OpenExclusive(held));
}

TEST(File, OpensPathsOutsideAscii)
{
    TempDir dir;
    // The name has a non-ASCII Latin letter, two CJK ideographs and a character that needs a
    // UTF-16 surrogate pair.
    const std::u16string path = dir.Join(u"Ämter \u65E5\u672C \U0001F600.nk2");
    ASSERT_TRUE(WriteFileBytes(path, Bytes{1, 2, 3}));
    fw::File f;
    ASSERT_TRUE(f.OpenExclusive(path));
    EXPECT_EQ(f.GetLength(), 3u);
}

TEST(ReaderOpen, GivesZeroForFilesItCannotOpenAndReportsNothing)
{
    TempDir dir;
    const std::u16string ro = dir.Join(u"ro.nk2");
    WriteFileBytes(ro, RealisticFile(2));
    SetReadOnly(ro, true);
    CNK2Reader reader;
    // Open returns 0 for both failures and leaves its file closed.
    EXPECT_EQ(reader.Open(dir.Join(u"missing.nk2")), 0);
    EXPECT_EQ(reader.Open(ro), 0);
    EXPECT_FALSE(reader.m_file.IsOpen());
}

TEST(ReaderOpen, KeepsTheFileToItselfUntilDeleted)
{
    TempFile tmp(RealisticFile(2));
    auto reader = std::make_unique<CNK2Reader>();
    // Open returns 1 on success and keeps the file exclusive until the reader is destroyed by
    // reset.
    ASSERT_EQ(reader->Open(tmp.Path()), 1);
    fw::File other;
    EXPECT_FALSE(other.OpenExclusive(tmp.Path()));
    reader.reset();
    EXPECT_TRUE(other.OpenExclusive(tmp.Path()));
}

TEST(ReaderOpen, ScanningLeavesTheFileUnchanged)
{
    const Bytes bytes = RealisticFile(40);
    TempFile tmp(bytes);
    const long long before = ModificationTime(tmp.Path());
    {
        CNK2Reader reader;
        ASSERT_EQ(reader.Open(tmp.Path()), 1);
        // The busy flag must be 1, or the reader's work stops early.
        CRunState::Current().SetBusy(1);
        reader.ReadHeader();
        reader.ScanEntries();
        reader.GroupRows();
    }
    EXPECT_EQ(ReadFileBytes(tmp.Path()), bytes);
    EXPECT_EQ(ModificationTime(tmp.Path()), before);
}

}  // namespace
