/*
 * Gives each test its own freshly created folder in the system temporary directory, named by
 * process id and a counter, and deletes the folder with everything in it on destruction. TempFile
 * places one file inside such a folder. Paths cross the interface as UTF-16. On Windows each unit
 * is widened directly; elsewhere the path goes through UTF-8. The free helpers read, write and
 * query files by these paths and turn filesystem errors into return values instead of exceptions.
 */
#include "support/TempFile.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "fw/Utf.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// wchar_t is 16 bits on Windows, so copying unit by unit keeps the UTF-16 intact.
fs::path ToFs(const std::u16string& p)
{
#ifdef _WIN32
    return fs::path(std::wstring(p.begin(), p.end()));
#else
    return fs::path(fw::Utf16ToUtf8(p));
#endif
}

std::u16string FromFs(const fs::path& p)
{
#ifdef _WIN32
    const std::wstring w = p.wstring();
    return std::u16string(w.begin(), w.end());
#else
    return fw::Utf8ToUtf16(p.string());
#endif
}

// Atomic, so TempDirs made on different threads of one process never try the same name.
std::atomic<unsigned> g_counter{0};

}  // namespace

TempDir::TempDir()
{
    const fs::path base = fs::temp_directory_path();
    // create_directory returns false when the name already exists, for example one left by an
    // earlier process with the same id, so the loop moves on to the next counter value.
    for (;;) {
        const fs::path candidate =
            base / ("nestorel-test-" + std::to_string(static_cast<unsigned long>(
#ifdef _WIN32
                                                          ::GetCurrentProcessId()
#else
                                                          ::getpid()
#endif
                                                              )) +
                    "-" + std::to_string(g_counter++));
        std::error_code ec;
        if (fs::create_directory(candidate, ec)) {
            m_path = FromFs(candidate);
            return;
        }
    }
}

// Every error is collected in ec, so the destructor never throws and a folder that cannot be
// removed is left behind quietly.
TempDir::~TempDir()
{
    std::error_code ec;
    // Files made read-only by a test must be writable again to go.
    for (auto it = fs::recursive_directory_iterator(ToFs(m_path), ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove_all(ToFs(m_path), ec);
}

std::u16string TempDir::Join(const std::u16string& name) const
{
    return FromFs(ToFs(m_path) / ToFs(name));
}

std::string TempDir::NativePath() const { return ToFs(m_path).string(); }

// m_dir is declared before m_path, so it is built first and Join can use its path. A failed write
// is not reported.
TempFile::TempFile(const Bytes& contents, const std::u16string& name) : m_path(m_dir.Join(name))
{
    WriteFileBytes(m_path, contents);
}

bool WriteFileBytes(const std::u16string& path, const Bytes& bytes)
{
    // trunc replaces any earlier contents of the file.
    std::ofstream out(ToFs(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

Bytes ReadFileBytes(const std::u16string& path)
{
    std::ifstream in(ToFs(path), std::ios::binary);
    // A missing or unreadable file yields empty Bytes.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SetReadOnly(const std::u16string& path, bool readOnly)
{
    std::error_code ec;
    fs::permissions(ToFs(path), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add, ec);
    // The write bits are removed or added for owner, group and others together.
    return !ec;
}

bool FileExists(const std::u16string& path)
{
    std::error_code ec;
    return fs::exists(ToFs(path), ec);
}

long long ModificationTime(const std::u16string& path)
{
    std::error_code ec;
    // On error, last_write_time returns file_time_type::min(), so a missing file gives a large
    // negative value. The count is in the clock's own ticks.
    return static_cast<long long>(fs::last_write_time(ToFs(path), ec).time_since_epoch().count());
}
