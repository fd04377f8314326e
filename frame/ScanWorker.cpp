#include "frame/ScanWorker.h"

#include "app/Messages.h"
#include "app/RunState.h"
#include "nk2/NK2Reader.h"

const char16_t kLogReadingEntries[] = u"Reading Entries from File";
const char16_t kLogShowingData[] = u"Showing Data in List Control";
const char16_t kLogTotalRecords[] = u"Total records found: ";
const char16_t kScanCompleted[] = u"Scanning completed for selected file.";
const char16_t kScanReadFailed[] = u"Scanning stopped: the file could not be read to its end.";
const char16_t kScanFailed[] = u"Scanning stopped: an error ended the scan before its end.";

std::u16string DecimalText(long long value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string FormatCaption(const std::u16string& path, int rows)
{
    if (rows <= 0)
        return std::u16string();
    return path + u" [" + DecimalText(rows) + u"]";
}

std::u16string FormatTotal(int rows)
{
    return kLogTotalRecords + (u"[" + DecimalText(rows) + u"]");
}

namespace {

// How far a scan got: what its closing needs after a failure.
struct ScanProgress {
    std::u16string path;
    bool timerStopped = false;
    std::size_t rowsFound = 0;
    bool closing = false;
};

// The total, the final position, the caption, the closing line and the notice.
void CloseScan(IScanHost& host, ScanProgress& progress, const char16_t* closing)
{
    const int rows = host.GridRowCount();
    const std::u16string caption = FormatCaption(progress.path, rows);
    progress.closing = true;  // from here on a failure shows no second closing
    host.LogLine(FormatTotal(rows));
    host.Notify(UWM_PROGRESS_POS, static_cast<WPARAM>(progress.rowsFound), 0);
    host.ShowCaption(caption);
    host.LogLine(closing);
    host.ShowNotice(closing);
}

void ScanSteps(IScanHost& host, ScanProgress& progress)
{
    progress.path = host.ChosenPath();
    auto* reader = new CNK2Reader();
    host.ReplaceReader(reader);
    const bool opened = reader->Open(progress.path) != 0;
    reader->m_hNotifyWnd = host.NotifyWindow();

    if (!opened) {
        host.StopProgressTimer();
        progress.timerStopped = true;
        return;
    }
    reader->ReadHeader();
    host.LogLine(kLogReadingEntries);
    reader->ScanEntries();
    reader->GroupRows();
    host.StopProgressTimer();
    progress.timerStopped = true;

    progress.rowsFound = reader->m_rows.size();
    host.Notify(UWM_PROGRESS_RANGE, 0, static_cast<LPARAM>(progress.rowsFound));
    host.LogLine(kLogShowingData);
    for (std::size_t i = 0; i < progress.rowsFound && CRunState::Current().IsBusy(); ++i) {
        host.Notify(UWM_PROGRESS_POS, static_cast<WPARAM>(i), 0);
        host.AddGridRow(RowToColumnTexts(reader->m_rows[i]));
    }
    // A file the system stopped reading half-way must not pass for a
    // complete scan.
    CloseScan(host, progress, reader->HasFileError() ? kScanReadFailed : kScanCompleted);
}

// A closing step that fails must not keep the later ones from running.
template <class Step>
void Quietly(Step&& step)
{
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

unsigned RunScan(IScanHost& host)
{
    ScanProgress progress;
    try {
        ScanSteps(host, progress);
    } catch (...) {
        // Anything that reaches here (an allocation failure, say) still ends
        // the scan as a scan ends, saying it stopped.
        if (!progress.timerStopped)
            Quietly([&] { host.StopProgressTimer(); });
        if (!progress.closing)
            Quietly([&] { CloseScan(host, progress, kScanFailed); });
    }
    CRunState::Current().SetBusy(0);
    Quietly([&] { host.HideProgress(); });
    return 1;
}
