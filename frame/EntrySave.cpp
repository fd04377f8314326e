/*
 * Drives one save through CEntryExport: the cards one at a time with a stop check before each,
 * then the table, reporting each stage to the host and returning the text of the closing box.
 */
#include "frame/EntrySave.h"

#include "nk2/EntryExport.h"

const char16_t kLogSavePath[] = u"Path selected for saving files: ";
const char16_t kLogSavingCards[] = u"Saving vcf files.";
const char16_t kLogCardsDone[] = u"Saving vcf files done.";
const char16_t kLogSavingTable[] = u"Saving: ";
const char16_t kLogTableDone[] = u"Saving completed: ";
const char16_t kLogTableFailed[] = u"Saving failed: ";
const char16_t kSaveDone[] = u"Saving process completed.";
const char16_t kSaveFailed[] = u"Saving stopped: some files could not be written in the selected folder.";
const char16_t kSaveStopped[] = u"Saving stopped: the remaining files were not written.";
const char16_t kSaveError[] = u"Saving stopped: an error ended the saving before its end.";

std::u16string RunSave(ISaveHost& host, CEntryExport& save)
{
    host.LogLine(kLogSavePath + save.Folder());
    host.LogLine(kLogSavingCards);
    // The table is the last step of the bar.
    const std::size_t steps = save.RowCount() + 1;
    host.ShowProgress(0, steps);
    while (save.HasRowsLeft()) {
        // A stop keeps the cards already written and writes no table.
        if (!host.KeepGoing()) {
            host.LogLine(kSaveStopped);
            return kSaveStopped;
        }
        save.WriteNextCard();
        host.ShowProgress(save.RowsDone(), steps);
    }
    host.LogLine(kLogCardsDone);

    host.LogLine(kLogSavingTable + save.TablePath());
    // The table is written even after failed cards; its result and the card failures are judged
    // together below.
    const bool tableWritten = save.WriteTable();
    host.ShowProgress(steps, steps);
    host.LogLine((tableWritten ? kLogTableDone : kLogTableFailed) + save.TablePath());
    // A folder that refused some files must not pass for a complete export.
    if (!tableWritten || save.CardsFailed() > 0) {
        host.LogLine(kSaveFailed);
        return kSaveFailed;
    }
    return kSaveDone;
}
