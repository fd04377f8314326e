// The Save command's writing: the entries of a scan as vCard files and one
// comma-separated table in one folder, a card at a time so that the caller
// can show progress and keep its window answering between cards. A card is
// only ever created as a new file, so nothing is overwritten.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "nk2/ExportFileNames.h"
#include "nk2/NK2Records.h"

// The folder that receives the files: the file system, or a test's stand-in.
class IExportFolder {
public:
    enum class Created { kWritten, kExists, kFailed };

    virtual ~IExportFolder() = default;
    // The names (without the folder) of the files in the folder.
    virtual std::vector<std::u16string> ListNames(const std::u16string& folder) = 0;
    // Creates the file only when nothing is there yet, and writes the bytes.
    virtual Created CreateNew(const std::u16string& path, const std::string& bytes) = 0;
    // Creates the file, or empties the one there and writes the bytes.
    virtual bool Replace(const std::u16string& path, const std::string& bytes) = 0;
};

class CEntryExport {
public:
    // Lists the folder once and reserves the table's name before any card
    // is named, so no card can take it.
    CEntryExport(const std::vector<NK2ROW>& rows, std::u16string tablePath, IExportFolder& folder);

    // The table's folder (without a trailing separator), where the cards go.
    const std::u16string& Folder() const { return m_folder; }
    const std::u16string& TablePath() const { return m_tablePath; }
    std::size_t RowCount() const { return m_rows.size(); }
    std::size_t RowsDone() const { return m_next; }
    bool HasRowsLeft() const { return m_next < m_rows.size(); }

    // Writes the card of the next row; a row without an address or a name
    // makes none. A name found taken on disk is numbered on.
    void WriteNextCard();
    std::size_t CardsWritten() const { return m_written; }
    std::size_t CardsFailed() const { return m_failed; }

    // Writes the table (the user agreed to replace a file of that name).
    bool WriteTable();

private:
    const std::vector<NK2ROW>& m_rows;
    std::u16string m_tablePath;
    std::u16string m_folder;
    IExportFolder& m_target;
    CVCardFileNamer m_namer;
    std::size_t m_next = 0;
    std::size_t m_written = 0;
    std::size_t m_failed = 0;
};
