/*
 * Writes a scan's rows as vCard files one call at a time, and then the table, through an
 * IExportFolder. The constructor lists the folder and reserves the table's path in the namer, so
 * no card name can clash with either. Each card asks the namer for a path, asks again on kExists,
 * and updates the written and failed counters.
 */
#include "nk2/EntryExport.h"

#include <utility>

#include "nk2/CsvExport.h"
#include "nk2/VCardExport.h"

namespace {

// Names that keep turning out taken (a folder that other programs fill as
// fast as we look) end the card's attempts.
constexpr int kMaxAttempts = 100;

// Everything before the last slash or backslash, without that separator; a bare file name gives an
// empty folder, so the cards get bare names too.
std::u16string FolderOf(const std::u16string& path)
{
    const std::size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
}

}  // namespace

CEntryExport::CEntryExport(const std::vector<NK2ROW>& rows, std::u16string tablePath, IExportFolder& folder)
    : m_rows(rows),
      m_tablePath(std::move(tablePath)),
      m_folder(FolderOf(m_tablePath)),
      m_target(folder),
      m_namer(m_folder, m_target.ListNames(m_folder))
{
    m_namer.Reserve(m_tablePath);
}

void CEntryExport::WriteNextCard()
{
    if (!HasRowsLeft())
        return;
    const auto card = VCardContentOf(m_rows[m_next++]);
    if (!card)
        return;
    const std::string text = VCardText(*card);
    // A card is named after the entry's name, or after its email when the name is empty.
    const std::u16string& entry = card->name.empty() ? card->email : card->name;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // On kExists the namer has already taken the refused name, so the next NextPath call for
        // the same text returns a higher number.
        switch (m_target.CreateNew(m_namer.NextPath(entry), text)) {
        case IExportFolder::Created::kWritten:
            ++m_written;
            return;
        case IExportFolder::Created::kExists:
            continue;
        case IExportFolder::Created::kFailed:
            ++m_failed;
            return;
        }
    }
    // Every attempt met an existing file, so the card counts as failed.
    ++m_failed;
}

bool CEntryExport::WriteTable()
{
    std::string table = CsvHeaderLine();
    for (const NK2ROW& row : m_rows)
        table += CsvDataLine(row);
    return m_target.Replace(m_tablePath, table);
}
