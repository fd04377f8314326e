// nk2dump: runs the cache reader over one file and prints what it found as
// JSON, so that the reader can be checked against independent expectations.
//   nk2dump [--messages] [--stop-at N] FILE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "frame/RowToColumnTexts.h"
#include "fw/MessageSink.h"
#include "fw/Utf.h"
#include "nk2/NK2Reader.h"

namespace {

// Clears the flag just before the N-th row test of the scan (from 0).
class StoppingRunState : public CRunState {
public:
    // -1 means never stop, since the counter starts at 0 and only rises.
    long long stopAt = -1;
    mutable long long tests = 0;
    bool scanning = false;

    // IsBusy is const, so the counter is mutable and the flag is cleared through const_cast. With
    // stopAt 1, the first call during scanning sees tests 0 and passes. The second sees 1, clears
    // the flag, and the base then reports not busy.
    int IsBusy() const override
    {
        if (scanning && tests++ == stopAt)
            const_cast<StoppingRunState*>(this)->SetBusy(0);
        return CRunState::IsBusy();
    }
};

StoppingRunState g_runState;

// Records each notification as a JSON array of message, wParam and lParam.
struct Recorder : fw::NativeWindow {
    std::vector<std::string> messages;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back("[" + std::to_string(message) + "," + std::to_string(wParam) + "," +
                           std::to_string(lParam) + "]");
        return 1;
    }
};

std::string JsonString(const std::u16string& text)
{
    std::string out = "\"";
    for (const unsigned char c : fw::Utf16ToUtf8(text)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof(buf), "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// Lowercase hex, two digits per byte; null data gives an empty string.
std::string Hex(const NK2PROPERTY& p)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    const auto* b = static_cast<const unsigned char*>(p.pData);
    for (std::uint32_t i = 0; b && i < p.dwDataSize; ++i) {
        out += kDigits[b[i] >> 4];
        out += kDigits[b[i] & 15];
    }
    return out;
}

// Usage errors exit with 2, distinct from 1 for a file that cannot be opened.
int Usage()
{
    std::fprintf(stderr, "usage: nk2dump [--messages] [--stop-at N] FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool messages = false;
    const char* path = nullptr;
    // An unknown option, a second path, or --stop-at without a value all end in usage. A
    // non-numeric stop value parses as 0.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--messages") == 0) {
            messages = true;
        } else if (std::strcmp(argv[i], "--stop-at") == 0 && i + 1 < argc) {
            g_runState.stopAt = std::atoll(argv[++i]);
        } else if (argv[i][0] == '-' || path) {
            return Usage();
        } else {
            path = argv[i];
        }
    }
    if (!path)
        return Usage();

    // The recorder is declared before the reader, so it outlives the reader that points at it.
    Recorder recorder;
    CNK2Reader reader;
    if (!reader.Open(fw::Utf8ToUtf16(path))) {
        std::fprintf(stderr, "nk2dump: cannot open %s\n", path);
        return 1;
    }
    reader.m_hNotifyWnd = &recorder;
    g_runState.SetBusy(1);
    reader.ReadHeader();
    // Only calls made during ScanEntries count toward stopAt, not those from ReadHeader or
    // GroupRows.
    g_runState.scanning = true;
    reader.ScanEntries();
    g_runState.scanning = false;
    reader.GroupRows();

    // The JSON is built by hand in a fixed field order, because the tests compare it as an exact
    // string.
    std::string out = "{\"rows_found\":" + std::to_string(reader.m_ullRowsFound) +
                      ",\"max_prop_count\":" + std::to_string(reader.m_ullMaxPropCount) + ",\"props\":[";
    for (std::size_t i = 0; i < reader.m_props.size(); ++i) {
        const NK2PROPERTY& p = reader.m_props[i];
        out += (i ? ",[" : "[") + std::to_string(p.ullRowNo) + "," + std::to_string(p.ullPropNo) + "," +
               std::to_string(p.hdr.wPropType) + "," + std::to_string(p.hdr.wPropId) + "," +
               std::to_string(p.dwDataSize) + ",\"" + Hex(p) + "\"]";
    }
    out += "],\"columns\":[";
    for (std::size_t r = 0; r < reader.m_rows.size(); ++r) {
        // Each row becomes kColumnCount texts, and a column with no text prints as null.
        const ColumnTexts texts = RowToColumnTexts(reader.m_rows[r]);
        out += r ? ",[" : "[";
        for (int k = 0; k < kColumnCount; ++k) {
            if (k)
                out += ",";
            out += texts[k] ? JsonString(*texts[k]) : "null";
        }
        out += "]";
    }
    out += "]";
    if (messages) {
        out += ",\"messages\":[";
        for (std::size_t i = 0; i < recorder.messages.size(); ++i)
            out += (i ? "," : "") + recorder.messages[i];
        out += "]";
    }
    out += "}\n";
    // fwrite writes the exact bytes, including the closing newline.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
