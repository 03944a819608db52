#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LoadedControls.h"
#include "ui/main/RecentPaths.h"

namespace tarvoline::test {
namespace {

using Strings = std::vector<std::string>;

void Fill(ListBox& recent, const Strings& entries) {
    for (int slot = 0; slot < FrmMainControls::kRecentCount; ++slot) {
        recent.setItem(slot, entries.at(static_cast<std::size_t>(slot)));
    }
}

TEST(AddRecentPath, KeepsEightEntriesAndNeverMovesOneAlreadyThere) {
    struct Case {
        const char* label;
        Strings before;
        std::string path;
        Strings after;
    };
    const Strings full{"a", "b", "c", "d", "e", "f", "g", "h"};
    const Case cases[] = {
        {"new path drops slot 7", full, "new", {"new", "a", "b", "c", "d", "e", "f", "g"}},
        {"already there stays put", full, "f", full},
        {"exact match only: trailing separator",
         full,
         "a/",
         {"a/", "a", "b", "c", "d", "e", "f", "g"}},
        {"exact match only: letter case", full, "A", {"A", "a", "b", "c", "d", "e", "f", "g"}},
        {"spaces are kept", full, " a ", {" a ", "a", "b", "c", "d", "e", "f", "g"}},
        {"empty text matches an empty slot",
         {"a", "", "", "", "", "", "", ""},
         "",
         {"a", "", "", "", "", "", "", ""}},
        {"empty text into a full list", full, "", {"", "a", "b", "c", "d", "e", "f", "g"}},
    };
    for (const Case& c : cases) {
        LoadedControls form;
        Fill(form.lstPath(0), c.before);
        AddRecentPath(form, c.path);
        EXPECT_EQ(form.lstPath(0).items(), c.after) << c.label;
    }
}

TEST(AddRecentPath, UsesTheCurrentNameModesList) {
    LoadedControls form;
    form.OptDateTime(1).setValue(true);
    AddRecentPath(form, "/work");
    EXPECT_EQ(form.lstPath(1).item(0), "/work");
    EXPECT_THAT(form.lstPath(0).items(), ::testing::Each(""));
    EXPECT_EQ(form.lstPath(1).count(), FrmMainControls::kRecentCount);
}

}  // namespace
}  // namespace tarvoline::test
