// nk2dump's JSON for files whose reading the tests know by heart.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/TempFile.h"

namespace {

// Writes the file into a temporary folder, runs the NK2DUMP_PATH tool through the shell with the
// path in single quotes, and returns its standard output. Each UTF-16 unit is narrowed to one
// char, which keeps the path unchanged only while it is ASCII.
std::string RunDump(const Bytes& file, const std::string& options = "")
{
    TempFile tmp(file);
    std::string path;
    for (char16_t c : tmp.Path())
        path += static_cast<char>(c);
    FILE* pipe = popen((std::string(NK2DUMP_PATH) + " " + options + " '" + path + "'").c_str(), "r");
    std::string out;
    char buf[4096];
    // Reads until fread returns 0 at the end of the output.
    while (std::size_t n = std::fread(buf, 1, sizeof(buf), pipe))
        out.append(buf, n);
    pclose(pipe);
    return out;
}

// expected is the exact JSON without its final newline, which the test appends because the tool
// ends its output with one.
struct DumpCase {
    const char* name;
    Bytes file;
    std::string options;
    std::string expected;
};

// gtest prints just the case name rather than the file bytes.
void PrintTo(const DumpCase& c, std::ostream* os) { *os << c.name; }

class Nk2Dump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(Nk2Dump, PrintsWhatTheReaderFound)
{
    EXPECT_EQ(RunDump(GetParam().file, GetParam().options), GetParam().expected + "\n");
}

// In EntryIdAndPlacement, props lists only properties 2 and 3, since the Long carries no data. In
// StopBeforeTheSecondRow, --stop-at 1 clears the busy flag before the second row test, so only the
// first row's property is read and no columns come out. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Nk2Dump,
    ::testing::Values(
        DumpCase{"TooShort", Bytes(11, 0), "--messages",
                 R"({"rows_found":0,"max_prop_count":0,"props":[],"columns":[],)"
                 R"("messages":[[1179,0,1000],[1180,0,0],[1179,0,0],[1180,0,0]]})"},
        DumpCase{"HeaderAlone", Nk2Builder().Build(), "",
                 R"({"rows_found":1,"max_prop_count":0,"props":[],"columns":[[null,null,null,null,null,null,null,null]]})"},
        DumpCase{"EntryIdAndPlacement",
                 Nk2Builder().Row({Long(0x3A71, 0), Binary(0x0FFF, {0x00, 0x0A, 0xFF}), Unicode(0x6003, u"D")}).Build(),
                 "",
                 R"({"rows_found":1,"max_prop_count":3,"props":[[1,2,258,4095,12,"300030003000410046004600"],)"
                 R"([1,3,31,24579,4,"44000000"]],"columns":[["000AFF",null,null,null,null,null,null,"D"]]})"},
        DumpCase{"StopBeforeTheSecondRow",
                 Nk2Builder().Row({Unicode(0x6001, u"a")}).Row({Unicode(0x6001, u"b")}).Build(), "--stop-at 1",
                 R"({"rows_found":1,"max_prop_count":1,"props":[[1,1,31,24577,4,"61000000"]],"columns":[]})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
