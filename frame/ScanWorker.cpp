#include "frame/ScanWorker.h"

#include "app/Messages.h"
#include "app/RunState.h"
#include "fw/MessageSink.h"
#include "nk2/NK2Reader.h"

const char16_t kLogReadingEntries[] = u"Reading Entries from File";
const char16_t kLogShowingData[] = u"Showing Data in List Control";
const char16_t kLogTotalRecords[] = u"Total records found: ";
const char16_t kScanCompleted[] = u"Scanning completed for selected file.";
const char16_t kScanReadFailed[] = u"Scanning stopped: the file could not be read to its end.";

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

unsigned RunScan(IScanHost& host)
{
    const std::u16string path = host.ChosenPath();
    auto* reader = new CNK2Reader();
    host.ReplaceReader(reader);
    const bool opened = reader->Open(path) != 0;
    const HWND window = host.NotifyWindow();
    reader->m_hNotifyWnd = window;

    if (!opened) {
        host.StopProgressTimer();
    } else {
        reader->ReadHeader();
        host.LogLine(kLogReadingEntries);
        reader->ScanEntries();
        reader->GroupRows();
        host.StopProgressTimer();

        const std::size_t rowsFound = reader->m_rows.size();
        fw::SendTo(window, UWM_PROGRESS_RANGE, 0, static_cast<LPARAM>(rowsFound));
        host.LogLine(kLogShowingData);
        for (std::size_t i = 0; i < rowsFound && CRunState::Current().IsBusy(); ++i) {
            fw::SendTo(window, UWM_PROGRESS_POS, static_cast<WPARAM>(i), 0);
            host.AddGridRow(RowToColumnTexts(reader->m_rows[i]));
        }

        const int rows = host.GridRowCount();
        const std::u16string caption = FormatCaption(path, rows);
        host.LogLine(FormatTotal(rows));
        fw::SendTo(window, UWM_PROGRESS_POS, static_cast<WPARAM>(rowsFound), 0);
        host.ShowCaption(caption);
        // A file the system stopped reading half-way must not pass for a
        // complete scan.
        const char16_t* closing = reader->HasFileError() ? kScanReadFailed : kScanCompleted;
        host.LogLine(closing);
        host.ShowNotice(closing);
    }
    CRunState::Current().SetBusy(0);
    host.HideProgress();
    return 1;
}
