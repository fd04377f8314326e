/*
 * Writes the bytes to a temporary file and drives a CNK2Reader over it, with its notifications
 * going to a recorder window, and keeps all three alive in the returned ReaderRun.
 */
#include "support/ReaderRun.h"

#include "nk2/PropertyText.h"

ReaderRun RunReader(const Bytes& bytes, bool group)
{
    ReaderRun run;
    run.file = std::make_unique<TempFile>(bytes);
    run.recorder = std::make_unique<MessageRecorder>();
    run.reader = std::make_unique<CNK2Reader>();
    // The scan tests this flag, so it must be set before ScanEntries.
    CRunState::Current().SetBusy(1);
    // When Open fails, the run comes back with nothing read.
    if (run.reader->Open(run.file->Path())) {
        run.reader->m_hNotifyWnd = run.recorder->Handle();
        run.reader->ReadHeader();
        run.reader->ScanEntries();
        if (group)
            run.reader->GroupRows();
    }
    return run;
}

std::u16string DataText(const NK2PROPERTY& prop) { return PropertyText(prop); }
