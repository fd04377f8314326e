// Figures of Save in the real main window (not a test: it asserts nothing
// about time). Prints the time from the Save dialog's answer to the closing
// box for 2,000 realistic entries, against the floor of creating the same
// files with bare CreateFileW, WriteFile and CloseHandle in the same run, and
// the longest time the window took to answer meanwhile.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <thread>
#include <vector>

#include "MainFrameFixture.h"
#include "nk2/CsvExport.h"
#include "nk2/ExportFileNames.h"
#include "nk2/NK2Reader.h"
#include "nk2/VCardExport.h"
#include "res/resource.h"
#include "support/TempFile.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

constexpr wchar_t kSaveClosing[] = L"Saving process completed.";

// Answers the Save dialog with the path and every box with OK; the end is
// stamped on the closing box only, and every box's text is kept.
class SavePrompts : public fw::PromptAnswerer {
public:
    SavePrompts() { fw::Prompts::Install(this); }
    ~SavePrompts() override { fw::Prompts::Install(nullptr); }
    int AnswerMessageBox(const fw::MessageBoxRequest& request) override
    {
        if (request.text == kSaveClosing)
            closing = Clock::now();
        texts.push_back(request.text);
        return IDOK;
    }
    fw::FileDialogAnswer AnswerFileDialog(const fw::FileDialogRequest&) override
    {
        answered = Clock::now();
        ++dialogs;
        return {true, path};
    }
    std::wstring path;
    std::vector<std::wstring> texts;
    int dialogs = 0;
    Clock::time_point answered, closing;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Deletes the files of a folder (not its subfolders).
void EmptyFolder(const std::u16string& folder)
{
    const std::wstring dir(folder.begin(), folder.end());
    WIN32_FIND_DATAW found;
    HANDLE h = ::FindFirstFileW((dir + L"\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ::DeleteFileW((dir + L"\\" + found.cFileName).c_str());
    } while (::FindNextFileW(h, &found));
    ::FindClose(h);
}

std::size_t FilesIn(const std::u16string& folder)
{
    const std::wstring dir(folder.begin(), folder.end());
    WIN32_FIND_DATAW found;
    HANDLE h = ::FindFirstFileW((dir + L"\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    std::size_t n = 0;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ++n;
    } while (::FindNextFileW(h, &found));
    ::FindClose(h);
    return n;
}

// How long the window takes to answer, from another thread.
class Probe {
public:
    explicit Probe(HWND window) : m_thread([this, window] {
        while (!m_stop) {
            const auto start = Clock::now();
            DWORD_PTR result = 0;
            ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
            m_longest = std::max(m_longest.load(), Ms(Clock::now() - start));
            ::Sleep(5);
        }
    }) {}
    ~Probe()
    {
        m_stop = true;
        m_thread.join();
    }
    double Longest() const { return m_longest; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_longest{0};
    std::thread m_thread;
};

struct NamedFile {
    std::u16string name;
    std::string bytes;
};

// The files Save writes for these rows into an empty folder.
std::vector<NamedFile> SameFiles(const std::vector<NK2ROW>& rows)
{
    std::vector<NamedFile> files;
    CVCardFileNamer namer(u"");
    namer.Reserve(u"entries.csv");
    std::string table = CsvHeaderLine();
    for (const NK2ROW& row : rows) {
        table += CsvDataLine(row);
        if (const auto card = VCardContentOf(row))
            files.push_back({namer.NextPath(card->name.empty() ? card->email : card->name), VCardText(*card)});
    }
    files.push_back({u"entries.csv", table});
    return files;
}

// The floor: each file created once, written and closed, nothing else; a
// file that cannot be made fails the test.
double FloorMs(const std::vector<NamedFile>& files, const std::u16string& folder)
{
    std::size_t failed = 0;
    std::vector<std::wstring> paths;
    for (const auto& f : files)
        paths.push_back(std::wstring(folder.begin(), folder.end()) + L"\\" + std::wstring(f.name.begin(), f.name.end()));
    const auto start = Clock::now();
    for (std::size_t i = 0; i < files.size(); ++i) {
        HANDLE h = ::CreateFileW(paths[i].c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        if (h == INVALID_HANDLE_VALUE ||
            !::WriteFile(h, files[i].bytes.data(), static_cast<DWORD>(files[i].bytes.size()), &written, nullptr))
            ++failed;
        if (h != INVALID_HANDLE_VALUE)
            ::CloseHandle(h);
    }
    const double ms = Ms(Clock::now() - start);
    EXPECT_EQ(failed, 0u) << "files the floor could not write";
    return ms;
}

class SaveTiming : public MainFrameTest {
protected:
    // From the Save dialog's answer to the closing box, in ms. Fails the
    // test unless the dialog and then exactly the closing box came.
    ::testing::AssertionResult SaveMs(const std::u16string& folder, double& ms, double* longest)
    {
        SavePrompts prompts;
        prompts.path = std::wstring(folder.begin(), folder.end()) + L"\\entries.csv";
        {
            Probe probe(m_frame->m_hWnd);
            Command(ID_CMD_SAVE);
            *longest = probe.Longest();
        }
        if (prompts.dialogs != 1 || prompts.texts.size() != 1 || prompts.texts.front() != kSaveClosing)
            return ::testing::AssertionFailure()
                   << prompts.dialogs << " Save dialogs, " << prompts.texts.size() << " boxes, the first: "
                   << (prompts.texts.empty() ? std::string("none")
                                             : std::string(prompts.texts.front().begin(), prompts.texts.front().end()));
        ms = Ms(prompts.closing - prompts.answered);
        return ::testing::AssertionSuccess();
    }
};

// Save against the floor in the same fresh folder in each round: the one
// that goes first (they take turns) writes its files, they are deleted, and
// the other writes. The ratio quoted is the median of the rounds' own.
TEST_F(SaveTiming, TwoThousandEntries)
{
    constexpr std::size_t kEntries = 2000;
    constexpr int kRounds = 5;
    TempFile file(RealisticFile(kEntries));
    ScanFile(std::wstring(file.Path().begin(), file.Path().end()));
    const std::vector<NamedFile> files = SameFiles(m_frame->m_pReader->m_rows);

    double longest = 0, longestAll = 0, save = 0;
    {
        TempDir warm;
        ASSERT_TRUE(SaveMs(warm.Path(), save, &longest));  // warm-up
        ASSERT_EQ(FilesIn(warm.Path()), files.size()) << "Save wrote other files than the floor";
        EmptyFolder(warm.Path());
    }
    std::vector<double> floors, saves, ratios;
    for (int round = 0; round < kRounds; ++round) {
        TempDir folder;
        const bool floorFirst = round % 2 == 0;
        double floor = 0;
        if (floorFirst) {
            floor = FloorMs(files, folder.Path());
            EmptyFolder(folder.Path());
        }
        ASSERT_TRUE(SaveMs(folder.Path(), save, &longest));
        ASSERT_EQ(FilesIn(folder.Path()), files.size()) << "Save wrote other files than the floor";
        if (!floorFirst) {
            EmptyFolder(folder.Path());
            floor = FloorMs(files, folder.Path());
        }
        EmptyFolder(folder.Path());
        std::printf("save round %d (%s first): floor %.0f ms, Save %.0f ms (%.2fx), longest UI answer %.0f ms\n",
                    round + 1, floorFirst ? "floor" : "Save", floor, save, save / floor, longest);
        floors.push_back(floor);
        saves.push_back(save);
        ratios.push_back(save / floor);
        longestAll = std::max(longestAll, longest);
    }
    std::printf("save of %zu entries (%zu files): floor %.0f ms, Save %.0f ms (medians), ratio to the floor %.2f "
                "(median of %d paired rounds, %.2f to %.2f), longest UI answer %.0f ms\n",
                kEntries, files.size(), Median(floors), Median(saves), Median(ratios), kRounds,
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
                longestAll);

    // The same entries saved again and again into one folder: numbering
    // never starts again from 1, so each Save still creates each file once.
    // Under Wine creating a file costs more the fuller its folder is, so the
    // floor is taken in the same folder just before each Save.
    TempDir shared;
    std::vector<NamedFile> fresh = files;
    for (int k = 1; k <= 5; ++k) {
        for (std::size_t i = 0; i < files.size(); ++i)
            fresh[i].name = u"floor-" + files[i].name;
        const double floor = FloorMs(fresh, shared.Path());
        for (const auto& f : fresh)
            ::DeleteFileW(reinterpret_cast<const wchar_t*>((shared.Path() + u"\\" + f.name).c_str()));
        ASSERT_TRUE(SaveMs(shared.Path(), save, &longest));
        std::printf("save %d into one folder: floor there %.0f ms, Save %.0f ms, ratio %.2f\n", k, floor, save,
                    save / floor);
    }
}

// The floor alone, for Save in the real program (tests/e2e/timing.sh): the
// files Save writes for the cache file that NESTOREL_SAVE_FLOOR_FILE names,
// created in the empty folder NESTOREL_SAVE_FLOOR_DIR (where the program
// saves in the same round) and deleted again.
TEST_F(SaveTiming, FloorOfAGivenFile)
{
    const char* given = std::getenv("NESTOREL_SAVE_FLOOR_FILE");
    const char* under = std::getenv("NESTOREL_SAVE_FLOOR_DIR");
    if (!given || !under)
        GTEST_SKIP() << "NESTOREL_SAVE_FLOOR_FILE and NESTOREL_SAVE_FLOOR_DIR are not set";
    const std::string file(given), folder(under);
    ScanFile(std::wstring(file.begin(), file.end()));
    ASSERT_GT(m_frame->m_pReader->m_rows.size(), 1u) << "the cache file gave no entries";
    const std::vector<NamedFile> files = SameFiles(m_frame->m_pReader->m_rows);
    const std::u16string path(folder.begin(), folder.end());
    ASSERT_EQ(FilesIn(path), 0u) << "the floor's folder is not empty";
    const double ms = FloorMs(files, path);
    ASSERT_EQ(FilesIn(path), files.size());
    EmptyFolder(path);
    std::printf("save floor of %zu files: %.1f ms\n", files.size(), ms);
}

}  // namespace
