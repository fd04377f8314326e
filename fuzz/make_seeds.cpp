// Writes the fuzzer's seed files: the shapes the tests build.
#include <cstdio>
#include <string>

#include "support/Nk2Builder.h"

namespace {

void Write(const std::string& dir, const std::string& name, const Bytes& bytes)
{
    const std::string path = dir + "/" + name;
    // A file that cannot be opened is skipped without a message, so an unwritable directory yields
    // no seeds and still exit code 0.
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the output directory, is accepted; anything else prints usage and
    // returns 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: nk2_fuzz_seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    Write(dir, "realistic", RealisticFile(3));
    Write(dir, "header", Nk2Builder().Build());
    Write(dir, "mixed", Nk2Builder()
                            .Row({Unicode(0x6001, u"a@b"), Binary(0x5FF7, {1, 2, 3}), String8(0x3001, "x"),
                                  Object(0x3A40, {9}), Guid(0x0C15, Bytes(16, 7)), Long(0x6004, 2)})
                            .Row({})
                            .Footer()
                            .Build());
    // The built file is extended by hand with a 32-bit value, one stray byte, a 32-bit 1 and a
    // complete property, so the bytes after the first row are not laid out as the builder writes
    // them.
    Bytes resync = Nk2Builder().Row({Unicode(0x3001, u"one")}).Build();
    AppendU32(resync, 5000);
    resync.push_back(0xEE);
    const Bytes next = PropBytes(Unicode(0x6001, u"two"));
    AppendU32(resync, 1);
    resync.insert(resync.end(), next.begin(), next.end());
    Write(dir, "resync", resync);
    PropSpec cut = Unicode(0x3001, u"cut", false);
    // The stated length overrides the real one, so the property claims about four billion bytes
    // for a three-character value.
    cut.statedLength = 0xFFFFFFF0u;
    Write(dir, "absurd-length", Nk2Builder().Row({cut}).Build());
    return 0;
}
