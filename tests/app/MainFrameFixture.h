// The real main window in this process: the application object with a test
// registry key, the document template 128, and the frame it creates.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/QuillarnApp.h"
#include "frame/MainFrame.h"
#include "fw/ScriptedPrompts.h"

constexpr wchar_t kTestRegistryKey[] = L"NestorelTests";
// The instance mutex of the tests: a running program is not disturbed.
constexpr wchar_t kTestInstanceMutexName[] = L"NestorelTestsInstanceMutex";

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Dispatches messages until done() or the time is up; false on time-out.
    static bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000);
    static void PumpPending();
    void Command(UINT id);
    // Runs a command that shows a modal dialog of this process and closes it
    // from another thread: onShown(dialog) first, then OK clicked until the
    // dialog is gone (a click can land before the dialog takes input). A
    // dialog that never shows or never closes ends the process with a message
    // after a minute instead of hanging it.
    void CommandClosingDialogWithOk(UINT id, const std::function<void(HWND)>& onShown = {});
    // Opens path through the Open command, answers the closing notice, and
    // waits until the worker has returned.
    void ScanFile(const std::wstring& path);

    std::vector<std::wstring> LogLines() const;
    std::vector<std::wstring> TreeItems() const;
    std::vector<std::wstring> MessageTexts() const;
    static void DeleteTestKey();
    // A top-level window of this process of the class, or null: other
    // processes' windows share the screen while tests run side by side.
    static HWND FindOwnWindow(const wchar_t* className);

    CQuillarnApp m_app;
    fw::ScriptedPrompts m_prompts;
    CMainFrame* m_frame = nullptr;
    // Set before SetUp to keep the splash that the frame's creation shows.
    bool m_keepSplash = false;
};
