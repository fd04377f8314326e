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

class SavePrompts : public fw::PromptAnswerer {
public:
    SavePrompts() { fw::Prompts::Install(this); }
    ~SavePrompts() override { fw::Prompts::Install(nullptr); }
    int AnswerMessageBox(const fw::MessageBoxRequest& request) override
    {
        closing = Clock::now();
        text = request.text;
        return IDOK;
    }
    fw::FileDialogAnswer AnswerFileDialog(const fw::FileDialogRequest&) override
    {
        answered = Clock::now();
        return {true, path};
    }
    std::wstring path;
    std::wstring text;
    Clock::time_point answered, closing;
};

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

// The floor: each file created once, written and closed, nothing else.
double FloorMs(const std::vector<NamedFile>& files, const std::u16string& folder)
{
    std::vector<std::wstring> paths;
    for (const auto& f : files)
        paths.push_back(std::wstring(folder.begin(), folder.end()) + L"\\" + std::wstring(f.name.begin(), f.name.end()));
    const auto start = Clock::now();
    for (std::size_t i = 0; i < files.size(); ++i) {
        HANDLE h = ::CreateFileW(paths[i].c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        ::WriteFile(h, files[i].bytes.data(), static_cast<DWORD>(files[i].bytes.size()), &written, nullptr);
        ::CloseHandle(h);
    }
    return Ms(Clock::now() - start);
}

class SaveTiming : public MainFrameTest {
protected:
    double SaveMs(const std::u16string& folder, double* longest)
    {
        SavePrompts prompts;
        prompts.path = std::wstring(folder.begin(), folder.end()) + L"\\entries.csv";
        {
            Probe probe(m_frame->m_hWnd);
            Command(ID_CMD_SAVE);
            *longest = probe.Longest();
        }
        if (prompts.text != L"Saving process completed.")
            std::printf("save ended with: %ls\n", prompts.text.c_str());
        return Ms(prompts.closing - prompts.answered);
    }
};

TEST_F(SaveTiming, TwoThousandEntries)
{
    constexpr std::size_t kEntries = 2000;
    TempFile file(RealisticFile(kEntries));
    ScanFile(std::wstring(file.Path().begin(), file.Path().end()));
    const std::vector<NamedFile> files = SameFiles(m_frame->m_pReader->m_rows);

    double floorBest = 1e9, saveBest = 1e9, longestAll = 0;
    for (int round = 0; round < 3; ++round) {
        TempDir floorDir, saveDir;
        const double floor = FloorMs(files, floorDir.Path());
        double longest = 0;
        const double save = SaveMs(saveDir.Path(), &longest);
        std::printf("save round %d: floor %.0f ms, Save %.0f ms (%.2fx), longest UI answer %.0f ms\n", round + 1, floor,
                    save, save / floor, longest);
        floorBest = std::min(floorBest, floor);
        saveBest = std::min(saveBest, save);
        longestAll = std::max(longestAll, longest);
    }
    std::printf("save of %zu entries (%zu files): floor %.0f ms, Save %.0f ms, ratio to the floor %.2f, "
                "longest UI answer %.0f ms\n",
                kEntries, files.size(), floorBest, saveBest, saveBest / floorBest, longestAll);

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
        double longest = 0;
        const double save = SaveMs(shared.Path(), &longest);
        std::printf("save %d into one folder: floor there %.0f ms, Save %.0f ms, ratio %.2f\n", k, floor, save,
                    save / floor);
    }
}

// The floor alone for the file that NESTOREL_SAVE_FLOOR_FILE names, for Save
// in the real program (scripts/bench): the best of three, each in a fresh
// folder under NESTOREL_SAVE_FLOOR_DIR, beside where the program saves (under
// Wine creating a file costs more in some folders than in others).
TEST_F(SaveTiming, FloorOfAGivenFile)
{
    const char* given = std::getenv("NESTOREL_SAVE_FLOOR_FILE");
    const char* under = std::getenv("NESTOREL_SAVE_FLOOR_DIR");
    if (!given || !under)
        GTEST_SKIP() << "NESTOREL_SAVE_FLOOR_FILE and NESTOREL_SAVE_FLOOR_DIR are not set";
    const std::string file(given), folder(under);
    ScanFile(std::wstring(file.begin(), file.end()));
    const std::vector<NamedFile> files = SameFiles(m_frame->m_pReader->m_rows);
    double best = 1e9;
    for (int round = 1; round <= 3; ++round) {
        const std::u16string path = std::u16string(folder.begin(), folder.end()) + u"\\floor-" +
                                    static_cast<char16_t>(u'0' + round);
        ::CreateDirectoryW(reinterpret_cast<const wchar_t*>(path.c_str()), nullptr);
        best = std::min(best, FloorMs(files, path));
    }
    std::printf("save floor of %zu files: %.1f ms\n", files.size(), best);
}

}  // namespace
