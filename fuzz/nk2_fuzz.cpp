// Any byte sequence as a cache file: the reader must neither crash, hang,
// read out of bounds nor leak, and the exports must take whatever it found.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "app/RunState.h"
#include "frame/RowToColumnTexts.h"
#include "fw/Utf.h"
#include "nk2/CsvExport.h"
#include "nk2/ExportFileNames.h"
#include "nk2/NK2Reader.h"
#include "nk2/VCardExport.h"

namespace {

std::string ScratchPath()
{
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/nk2_fuzz_" + std::to_string(getpid()) + ".nk2";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = ScratchPath();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    CRunState::Current().SetBusy(1);
    CNK2Reader reader;
    if (!reader.Open(fw::Utf8ToUtf16(path)))
        return 0;
    reader.ReadHeader();
    reader.ScanEntries();
    reader.GroupRows();

    CVCardFileNamer namer(u"C:\\out");
    std::size_t total = CsvHeaderLine().size();
    for (const NK2ROW& row : reader.m_rows) {
        const ColumnTexts texts = RowToColumnTexts(row);
        total += texts[0] ? texts[0]->size() : 0;
        total += CsvDataLine(row).size();
        if (const auto card = VCardContentOf(row)) {
            total += VCardText(*card).size();
            const std::u16string name = namer.NextPath(card->name);
            if (name.find(u'/') != std::u16string::npos || name.compare(0, 7, u"C:\\out\\") != 0 ||
                name.find(u'\\', 7) != std::u16string::npos)
                __builtin_trap();  // a name that leaves the folder
        }
    }
    (void)total;
    return 0;
}
