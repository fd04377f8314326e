/*
 * Checks the global DockingMode setting. Set stores a mode and a smart style: a mode with 0x80 is
 * smart and is recorded with 0x01 added, while any other mode is kept as given. ResetForNewLook
 * brings the mode back to kDockStandard, which is not smart.
 */
#include <gtest/gtest.h>

#include "kit/docking/DockingMode.h"

namespace {

using kit::DockingMode;

TEST(DockingMode, SmartIsRecordedWithImmediateAndANewLookSetsStandard)
{
    struct {
        unsigned set;
        unsigned recorded;
        bool smart;
    } const cases[] = {
        {0x80, 0x81, true},
        {0x81, 0x81, true},
        {0x82, 0x83, true},
        {0x02, 0x02, false},
        {0x01, 0x01, false},
        {0x00, 0x00, false},
    };
    for (const auto& c : cases) {
        DockingMode::Set(c.set, 3);
        EXPECT_EQ(DockingMode::Get(), c.recorded) << std::hex << c.set;
        EXPECT_EQ(DockingMode::IsSmart(), c.smart) << std::hex << c.set;
        EXPECT_EQ(DockingMode::SmartStyle(), 3u);
        DockingMode::ResetForNewLook();
        EXPECT_EQ(DockingMode::Get(), kit::kDockStandard);
        EXPECT_FALSE(DockingMode::IsSmart());
    }
}

}  // namespace
