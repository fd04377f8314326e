// The Save command's sequence after the destination is chosen: the cards,
// then the table, with its log lines, its progress and its closing text.
// Written against ISaveHost, so it runs and is tested without a window.
#pragma once

#include <cstddef>
#include <string>

class CEntryExport;

// What the sequence asks of the main window.
class ISaveHost {
public:
    virtual ~ISaveHost() = default;
    virtual void LogLine(const std::u16string& line) = 0;
    virtual void ShowProgress(std::size_t done, std::size_t total) = 0;
    // Asked before each card: lets the window answer its messages when it
    // is time; false when the saving is to stop.
    virtual bool KeepGoing() = 0;
};

// Returns the text of the closing box.
std::u16string RunSave(ISaveHost& host, CEntryExport& save);

// Texts the saving shows.
extern const char16_t kLogSavePath[];
extern const char16_t kLogSavingCards[];
extern const char16_t kLogCardsDone[];
extern const char16_t kLogSavingTable[];
extern const char16_t kLogTableDone[];
extern const char16_t kLogTableFailed[];
extern const char16_t kSaveDone[];
extern const char16_t kSaveFailed[];
extern const char16_t kSaveStopped[];
extern const char16_t kSaveError[];  // anything thrown while saving
