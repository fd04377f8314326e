// Runs the reader over bytes the way the scan worker does.
#pragma once

#include <memory>
#include <string>

#include "app/RunState.h"
#include "nk2/NK2Reader.h"
#include "support/MessageRecorder.h"
#include "support/Nk2Builder.h"
#include "support/TempFile.h"

struct ReaderRun {
    std::unique_ptr<TempFile> file;
    std::unique_ptr<MessageRecorder> recorder;
    std::unique_ptr<CNK2Reader> reader;
};

// Sets the busy flag, then opens, reads the header, scans and groups.
ReaderRun RunReader(const Bytes& bytes, bool group = true);

// The text of a stored property's data as UTF-16.
std::u16string DataText(const NK2PROPERTY& prop);
