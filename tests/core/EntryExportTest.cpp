// The Save command's writing and its sequence, against a folder in memory.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ExportTestRows.h"
#include "frame/EntrySave.h"
#include "nk2/EntryExport.h"

namespace {

// Folds only ASCII A to Z (adding 32), so non-ASCII letters keep their case.
std::u16string Lower(std::u16string s)
{
    for (auto& c : s)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + 32);
    return s;
}

// Files by lower-case path. Fails the test when a file is written twice.
class MemoryFolder : public IExportFolder {
public:
    // Counts listings and returns the stored names of keys that start with the lower-cased folder
    // and are longer than the folder plus a separator.
    std::vector<std::u16string> ListNames(const std::u16string& folder) override
    {
        ++listings;
        std::vector<std::u16string> names;
        for (const auto& [path, file] : files)
            if (path.size() > folder.size() + 1 && path.compare(0, folder.size(), Lower(folder)) == 0)
                names.push_back(file.name);
        return names;
    }
    // A failing path is checked before existence, so it reports kFailed even when a file is there;
    // kExists leaves the old bytes, modelling a name taken after the listing.
    Created CreateNew(const std::u16string& path, const std::string& bytes) override
    {
        ++creations;
        if (failing.count(Lower(path)))
            return Created::kFailed;
        if (files.count(Lower(path)))
            return Created::kExists;
        Put(path, bytes);
        return Created::kWritten;
    }
    // Overwrites whether or not the file exists, but flags a path already written in this same
    // export.
    bool Replace(const std::u16string& path, const std::string& bytes) override
    {
        ++replacements;
        if (failing.count(Lower(path)))
            return false;
        EXPECT_FALSE(writtenNow.count(Lower(path))) << "replaced a file written by the same export";
        Put(path, bytes);
        return true;
    }
    // A file that was there before the export.
    void Existing(const std::u16string& path) { files[Lower(path)] = {path.substr(path.rfind(u'\\') + 1), "old"}; }
    const std::string& Bytes(const std::u16string& path) { return files.at(Lower(path)).bytes; }
    bool Has(const std::u16string& path) const { return files.count(Lower(path)) > 0; }
    // Clears the per-export record so that a new export may write the paths an earlier one wrote.
    void NewExport() { writtenNow.clear(); }

    struct File {
        std::u16string name;
        std::string bytes;
    };
    // Keyed by the lower-cased path; the stored name keeps its original case for ListNames.
    std::map<std::u16string, File> files;
    std::set<std::u16string> failing;
    std::set<std::u16string> writtenNow;
    int listings = 0;
    int creations = 0;
    int replacements = 0;

private:
    // Every write from CreateNew and Replace passes through here, so any second write to one path
    // within an export fails the test.
    void Put(const std::u16string& path, const std::string& bytes)
    {
        EXPECT_FALSE(writtenNow.count(Lower(path))) << "wrote a file twice";
        writtenNow.insert(Lower(path));
        files[Lower(path)] = {path.substr(path.rfind(u'\\') + 1), bytes};
    }
};

// The exact card bytes expected for a person: the e-mail line, then the name line, each ending in
// CRLF.
std::string Card(const std::string& email, const std::string& name)
{
    return "BEGIN:VCARD\r\nEMAIL;CHARSET=utf-8:" + email + "\r\nFN;CHARSET=utf-8:" + name + "\r\nEND:VCARD\r\n";
}

class EntryExportTest : public ::testing::Test {
protected:
    std::vector<NK2ROW> PeopleRows(int count)
    {
        std::vector<NK2ROW> rows;
        for (int i = 1; i <= count; ++i) {
            const std::string n = std::to_string(i);
            rows.push_back(m_maker.Make({{0x3001, u"Person " + std::u16string(n.begin(), n.end())},
                                         {0x39FE, u"p" + std::u16string(n.begin(), n.end()) + u"@example.com"}}));
        }
        return rows;
    }
    // Writes one card per call until every row is done, with no host and no table.
    static void WriteAll(CEntryExport& save)
    {
        while (save.HasRowsLeft())
            save.WriteNextCard();
    }

    RowMaker m_maker;
    MemoryFolder m_folder;
};

// The table's own path is taken, so the first card is numbered to "Person 11"; the table, written
// last, still starts with the CSV header.
TEST_F(EntryExportTest, ATableNamedLikeACardLeavesEveryCardWhole)
{
    const std::vector<NK2ROW> rows = PeopleRows(2);
    CEntryExport save(rows, u"D:\\out\\Person 1.vcf", m_folder);
    WriteAll(save);
    ASSERT_TRUE(save.WriteTable());

    EXPECT_EQ(m_folder.Bytes(u"D:\\out\\Person 11.vcf"), Card("p1@example.com", "Person 1"));
    EXPECT_EQ(m_folder.Bytes(u"D:\\out\\Person 2.vcf"), Card("p2@example.com", "Person 2"));
    EXPECT_EQ(m_folder.Bytes(u"D:\\out\\Person 1.vcf").substr(0, 13), "Search String");
    EXPECT_EQ(save.CardsWritten(), 2u);
}

// Each round lists the folder once and creates exactly 50 files, so no name has to be retried. The
// folder ends with 300 cards plus the one table, rewritten each round; "Person 7" got 71 to 74 in
// rounds two to five.
TEST_F(EntryExportTest, RepeatedExportsIntoOneFolderCreateEachCardOnce)
{
    const std::vector<NK2ROW> rows = PeopleRows(50);
    for (int round = 0; round < 6; ++round) {
        m_folder.NewExport();
        m_folder.creations = 0;
        CEntryExport save(rows, u"D:\\out\\table.csv", m_folder);
        WriteAll(save);
        ASSERT_TRUE(save.WriteTable());
        EXPECT_EQ(m_folder.creations, 50) << "round " << round;
        EXPECT_EQ(save.CardsWritten(), 50u);
    }
    EXPECT_EQ(m_folder.listings, 6);
    EXPECT_TRUE(m_folder.Has(u"D:\\out\\Person 7.vcf"));
    EXPECT_TRUE(m_folder.Has(u"D:\\out\\Person 75.vcf"));  // "Person 7" numbered in the sixth round
    EXPECT_EQ(m_folder.files.size(), 6u * 50u + 1u);
}

// The card for Person 1 meets kExists and moves on to "Person 11"; Person 3 fails and is counted;
// the fourth row makes no card but still counts as done. No table is written, so three files
// remain: the old one and two cards.
TEST_F(EntryExportTest, ANameTakenSinceTheListingIsNumberedOnAndFailuresAreCounted)
{
    std::vector<NK2ROW> rows = PeopleRows(3);
    rows.push_back(m_maker.Make({{0x3002, u"SMTP"}}));  // no address, no name: no card
    CEntryExport save(rows, u"D:\\out\\t.csv", m_folder);
    m_folder.Existing(u"D:\\out\\Person 1.vcf");  // appears after the listing
    m_folder.failing.insert(u"d:\\out\\person 3.vcf");
    WriteAll(save);

    EXPECT_EQ(m_folder.Bytes(u"D:\\out\\Person 1.vcf"), "old");
    EXPECT_EQ(m_folder.Bytes(u"D:\\out\\Person 11.vcf"), Card("p1@example.com", "Person 1"));
    EXPECT_EQ(save.CardsWritten(), 2u);
    EXPECT_EQ(save.CardsFailed(), 1u);
    EXPECT_EQ(save.RowsDone(), 4u);
    EXPECT_EQ(m_folder.files.size(), 3u);
}

// The sequence, as the main window runs it.
class RecordingHost : public ISaveHost {
public:
    void LogLine(const std::u16string& line) override { lines.push_back(line); }
    // Fails the test if the reported progress ever goes backwards.
    void ShowProgress(std::size_t done, std::size_t total) override
    {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        this->total = total;
    }
    // Counts every ask; it answers false once the count passes allowed, whose default of 2^30 is
    // never reached here.
    bool KeepGoing() override { return ++asked <= allowed; }

    std::vector<std::u16string> lines;
    std::size_t lastDone = 0;
    std::size_t total = 0;
    int asked = 0;
    int allowed = 1 << 30;
};

// KeepGoing is asked once per card (three times), and progress ends at one more than the row
// count, reached after the table.
TEST_F(EntryExportTest, TheSequenceLogsEachStepAndReportsWhatFailed)
{
    const std::vector<NK2ROW> rows = PeopleRows(3);
    {
        RecordingHost host;
        CEntryExport save(rows, u"D:\\out\\t.csv", m_folder);
        EXPECT_EQ(RunSave(host, save), kSaveDone);
        EXPECT_EQ(host.lines, (std::vector<std::u16string>{u"Path selected for saving files: D:\\out",
                                                           u"Saving vcf files.", u"Saving vcf files done.",
                                                           u"Saving: D:\\out\\t.csv",
                                                           u"Saving completed: D:\\out\\t.csv"}));
        EXPECT_EQ(host.asked, 3);
        EXPECT_EQ(host.lastDone, 4u);
        EXPECT_EQ(host.total, 4u);
    }
    {
        // A table that cannot be written is a failure, not a completion.
        m_folder.NewExport();
        // The first four log lines match the successful run; RunSave returns the same text it logs
        // last.
        m_folder.failing.insert(u"d:\\out\\u.csv");
        RecordingHost host;
        CEntryExport save(rows, u"D:\\out\\u.csv", m_folder);
        EXPECT_EQ(RunSave(host, save), kSaveFailed);
        ASSERT_EQ(host.lines.size(), 6u);
        EXPECT_EQ(host.lines[4], u"Saving failed: D:\\out\\u.csv");
        EXPECT_EQ(host.lines[5], kSaveFailed);
    }
    {
        // A card that cannot be written.
        m_folder.NewExport();
        // An empty folder so the names start afresh; the table is still written, but the failed
        // card makes the whole save a failure.
        m_folder.files.clear();
        m_folder.failing = {u"d:\\out\\person 2.vcf"};
        RecordingHost host;
        CEntryExport save(rows, u"D:\\out\\v.csv", m_folder);
        EXPECT_EQ(RunSave(host, save), kSaveFailed);
        EXPECT_EQ(host.lines[4], u"Saving completed: D:\\out\\v.csv");
        EXPECT_EQ(host.lines.back(), kSaveFailed);
    }
}

// KeepGoing answers true twice and false on the third ask, so two cards are written, the sequence
// stops and the table is never attempted.
TEST_F(EntryExportTest, AStopEndsTheCardsAndWritesNoTable)
{
    const std::vector<NK2ROW> rows = PeopleRows(5);
    RecordingHost host;
    host.allowed = 2;
    CEntryExport save(rows, u"D:\\out\\t.csv", m_folder);
    EXPECT_EQ(RunSave(host, save), kSaveStopped);
    EXPECT_EQ(host.lines, (std::vector<std::u16string>{u"Path selected for saving files: D:\\out",
                                                       u"Saving vcf files.", kSaveStopped}));
    EXPECT_EQ(save.CardsWritten(), 2u);
    EXPECT_FALSE(m_folder.Has(u"D:\\out\\t.csv"));
}

}  // namespace
