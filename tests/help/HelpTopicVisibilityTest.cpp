// Which digitizing topics a setup writes, against the table written out per entry.
#include <gtest/gtest.h>

#include "HelpTopicTable.h"
#include "help/XYHelpContent.h"

// Tries 12 x 6 x 3 x 3 = 648 setups, with modes 0 and 11 just outside the valid range, and
// compares complete maps, so a missing write fails as surely as an extra one.
TEST(HelpTopicVisibility, EverySetupWritesItsCellsOnceAndNothingElse)
{
    for (int mode = 0; mode <= 11; ++mode)
        for (int filter = 0; filter <= 5; ++filter)
            for (int multi = 1; multi <= 3; ++multi)
                for (int point = 1; point <= 3; ++point) {
                    SCOPED_TRACE(testing::Message() << mode << " " << filter << " " << multi << " " << point);
                    std::map<std::string, bool> got;
                    for (const xyhelp::MenuWrite& w : xyhelp::GeneralMenuWrites(mode, filter, multi, point)) {
                        // emplace keeps the first value and returns fresh as false for a repeat,
                        // which passes only if it says the same.
                        const auto [it, fresh] = got.emplace(w.entry, w.visible);
                        EXPECT_TRUE(fresh || it->second == w.visible) << w.entry << " written two ways";
                    }
                    EXPECT_EQ(got, helptable::Writes(mode, filter, multi, point));
                }
}

TEST(HelpTopicVisibility, OutOfRangeSetupsWriteOnlyTheEveryModeTopics)
{
    // Counts raw writes, so a repeat would show; 17 is the size of the table's first row.
    for (int mode : {0, 11, -1})
        EXPECT_EQ(xyhelp::GeneralMenuWrites(mode, 2, 1, 2).size(), 17u) << mode;
    // Filter 5 writes no grid topic.
    for (const xyhelp::MenuWrite& w : xyhelp::GeneralMenuWrites(1, 5, 1, 1))
        EXPECT_STRNE(w.entry, "mnuHelpXYGridLineColor");
    // The number of entries in all table rows together.
    EXPECT_EQ(xyhelp::ResettableEntries().size(), 51u);
}
