#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/FolderPath.h"
#include "base/PathSeparator.h"
#include "support/PickerFakes.h"
#include "support/SystemFiles.h"
#include "support/TempFolder.h"
#include "ui/form/DriveList.h"
#include "ui/form/FolderList.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// A folder list over a temporary "work" folder with the subfolders "a10", "a2" and "a2/inner",
// counting its Change events and its observer's notices.
class FolderListTest : public ::testing::Test {
  protected:
    FolderListTest() {
        temp.make("work/a10");
        temp.make("work/a2/inner");
        list.onChange = [this] { changes.push_back(list.path()); };
        list.addChangeObserver([this] { ++notices; });
    }
    // The entries below the temporary folder, as depth and name relative to work's depth.
    Strings tail() const {
        Strings shown;
        for (const FolderEntry& entry : list.entries()) {
            if (entry.depth >= workDepth) {
                shown.push_back(std::to_string(entry.depth - workDepth) + " " + entry.name);
            }
        }
        return shown;
    }

    // The folder at relative inside work, as the list names it.
    std::string in(const std::string& relative) const {
        return relative.empty() ? work : work + sep + relative;
    }

    const std::string sep{kPathSeparator};
    TempFolder temp;
    std::string work = NormalFolder((temp.path() / "work").string());
    int workDepth = static_cast<int>(FolderChain(work).size()) - 1;
    SystemFolderLister real;
    FailingFolderLister lister{real};
    FolderList list{"Dir1", -1, nullptr, {1920, 1320, 3255, 1980}, lister};
    Strings changes;
    int notices = 0;
};

TEST_F(FolderListTest, ShowsTheChainDownToTheFolderThenItsSubfolders) {
    list.setPath(work + sep);
    EXPECT_EQ(list.path(), work);
    EXPECT_THAT(tail(), ElementsAre("0 work", "1 a2", "1 a10"));
    EXPECT_EQ(list.entries().front(), (FolderEntry{kRootFolder, kRootFolder, 0}));
    EXPECT_EQ(list.entries().back(), (FolderEntry{"a10", in("a10"), workDepth + 1}));
    EXPECT_EQ(list.current(), workDepth);
    EXPECT_EQ(list.highlighted(), workDepth);
    EXPECT_THAT(changes, ElementsAre(work));
    EXPECT_EQ(notices, 1);

    list.setPath(kRootFolder);
    EXPECT_EQ(list.path(), kRootFolder);
    EXPECT_EQ(list.current(), 0);
    EXPECT_EQ(list.entries()[0], (FolderEntry{kRootFolder, kRootFolder, 0}));
    EXPECT_EQ(list.entries().at(1).depth, 1);
}

TEST_F(FolderListTest, OnlyARealChangeRunsChange) {
    list.setPath(work);
    lister.poisonedPrefix = work;
    for (const std::string& same :
         {work + sep, work + sep + sep, in("a2") + sep + "..", work + sep + "."}) {
        list.setPath(same);
    }
    EXPECT_THAT(changes, ElementsAre(work));
    EXPECT_EQ(notices, 1);
}

TEST_F(FolderListTest, FolderThatCannotBeListedLeavesTheListAsItWas) {
    list.setPath(work);
    const std::vector<FolderEntry> before = list.entries();
    EXPECT_THROW(list.setPath(in("missing")), Failure);
    lister.poisonedPrefix = in("a2");
    EXPECT_THROW(list.setPath(in("a2")), Failure);
    EXPECT_EQ(list.path(), work);
    EXPECT_EQ(list.entries(), before);
    EXPECT_THAT(changes, ElementsAre(work));
    EXPECT_THROW(list.setPath("work"), std::invalid_argument);
}

TEST_F(FolderListTest, StartShowsTheChainAndListsOnlyWhenAsked) {
    lister.poisonedPrefix = work;
    list.startAt(work + sep);
    EXPECT_EQ(list.path(), work);
    EXPECT_FALSE(list.listed());
    EXPECT_THAT(tail(), ElementsAre("0 work"));
    EXPECT_EQ(list.highlighted(), workDepth);
    EXPECT_THROW(list.listStart(), Failure);
    EXPECT_THROW(list.setPath(work), Failure);
    EXPECT_FALSE(list.listed());

    // Listing the folder shown is no change of folder, so no Change.
    lister.poisonedPrefix.clear();
    lister.asked.clear();
    list.setPath(work);
    EXPECT_TRUE(list.listed());
    EXPECT_THAT(tail(), ElementsAre("0 work", "1 a2", "1 a10"));
    const std::uint64_t revision = list.entriesRevision();
    list.listStart();
    list.setPath(work + sep);
    list.highlight(workDepth + 1);
    EXPECT_EQ(list.entriesRevision(), revision);
    EXPECT_EQ(lister.asked, Strings{work});
    EXPECT_THAT(changes, ElementsAre());

    list.setPath(in("a2"));
    EXPECT_GT(list.entriesRevision(), revision);
    EXPECT_THAT(changes, ElementsAre(in("a2")));
}

TEST_F(FolderListTest, UserOpensSubfoldersAndParentsByDoubleClickAndKeys) {
    list.setPath(work);
    list.open(workDepth + 1);
    EXPECT_EQ(list.path(), in("a2"));
    EXPECT_THAT(tail(), ElementsAre("0 work", "1 a2", "2 inner"));

    list.highlight(workDepth + 2);
    EXPECT_EQ(list.raiseKeyPress(13), 13);
    EXPECT_EQ(list.path(), in("a2" + sep + "inner"));
    EXPECT_EQ(list.raiseKeyPress(8), 8);
    EXPECT_EQ(list.path(), in("a2"));
    list.openParent();
    list.open(workDepth);
    list.raiseKeyPress('a');
    EXPECT_THAT(changes, ElementsAre(work, in("a2"), in("a2" + sep + "inner"), in("a2"), work));

    list.setPath(kRootFolder);
    list.openParent();
    EXPECT_EQ(list.path(), kRootFolder);
}

TEST_F(FolderListTest, KeyPressHandlerCanTakeAKeyFromTheList) {
    list.setPath(work);
    list.onKeyPress = [](int& key) { key = key == 13 ? 0 : key; };
    list.highlight(workDepth + 1);
    EXPECT_EQ(list.raiseKeyPress(13), 0);
    EXPECT_EQ(list.path(), work);
    EXPECT_EQ(list.highlighted(), workDepth + 1);
}

TEST_F(FolderListTest, EntryThatCannotBeOpenedIsReportedAndTheListStays) {
    list.setPath(work);
    std::vector<std::pair<std::string, std::string>> failures;
    list.onOpenFailed = [&failures](const std::string& folder, const Failure& failure) {
        failures.emplace_back(folder, failure.what());
    };
    std::filesystem::remove(temp.path() / "work/a10");
    list.open(workDepth + 2);
    std::string reason;
    try {
        real.subfolders(in("a10"));
    } catch (const Failure& failure) {
        reason = failure.what();
    }
    EXPECT_THAT(failures, ElementsAre(std::pair(in("a10"), reason)));
    EXPECT_EQ(list.path(), work);
    EXPECT_THAT(changes, ElementsAre(work));
}

TEST(DriveList, ChangeRunsWhenTheChoiceChanges) {
    const std::vector<Drive> drives{{"/", "/"}, {"/media/u/USB", "/media/u/USB"}};
    DriveList list("Drive1", -1, nullptr, {240, 1320, 1575, 300}, drives, 0);
    int changes = 0;
    list.onChange = [&changes] { ++changes; };
    EXPECT_EQ(list.chosen()->root, "/");
    list.setListIndex(0);
    list.setListIndex(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.chosen()->root, "/media/u/USB");
    EXPECT_THROW(list.setListIndex(-1), std::out_of_range);
    EXPECT_THROW(list.setListIndex(2), std::out_of_range);
    EXPECT_EQ(DriveList("Drive1", -1, nullptr, {}, {}, -1).chosen(), nullptr);
}

}  // namespace
}  // namespace tarvoline::test
