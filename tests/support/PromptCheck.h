// The end-of-test check for scripted prompts: a box or dialog nobody
// scripted fails the test with its text, and so does an answer never used.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fw/ScriptedPrompts.h"

inline void ExpectEveryPromptScripted(const fw::ScriptedPrompts& prompts)
{
    for (const std::wstring& text : prompts.UnscriptedTexts())
        ADD_FAILURE() << "a prompt nobody scripted: " << text;
    EXPECT_EQ(prompts.UnusedAnswers(), 0) << "scripted answers that no prompt used";
}
