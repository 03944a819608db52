#include <gtest/gtest.h>

#include <fstream>

#include "base/Failure.h"
#include "engine/MessageKinds.h"
#include "engine/makeDir.h"
#include "support/CreationFixture.h"
#include "support/MessageKindPrinter.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

class MakeFolderTest : public CreationFixture {
  protected:
    void numbered(const char* start, const char* end, bool separatorBeforeNumber = true) {
        name.numbers = NumberRange{start, end};
        name.separate.num = separatorBeforeNumber;
    }
    std::optional<std::string> make() { return MakeFolder(temp.base(), name, services); }
};

TEST_F(MakeFolderTest, NumberedRunAsksOnceAndMakesEveryNumberInOrder) {
    numbered("1", "3");
    boxes.then(MessageAnswer::Ok);
    EXPECT_EQ(make(), std::nullopt) << "no single folder to open";
    EXPECT_THAT(boxes.texts(),
                ElementsAre("'" + temp.base() + "20040301' + 連番 でフォルダを作成します"));
    EXPECT_EQ(boxes.shown()[0].buttons, MessageButtons::OkCancel);
    EXPECT_THAT(entries(), ElementsAre("20040301-001", "20040301-002", "20040301-003"));
}

TEST_F(MakeFolderTest, NumberedRunWithoutTheNumberSeparator) {
    numbered("1", "3", false);
    boxes.then(MessageAnswer::Ok);
    make();
    EXPECT_THAT(entries(), ElementsAre("20040301001", "20040301002", "20040301003"));
}

TEST_F(MakeFolderTest, RangeEdges) {
    struct Case {
        const char* start;
        const char* end;
        Strings made;
    };
    const Case cases[] = {{"7", "", {"20040301-007"}},
                          {"7", "   ", {"20040301-007"}},
                          {"0", "0", {"20040301-000"}},
                          {"5", "3", {}},
                          {"998", "999", {"20040301-998", "20040301-999"}}};
    for (const Case& c : cases) {
        TempFolder fresh;
        numbered(c.start, c.end);
        boxes.then(MessageAnswer::Ok);
        MakeFolder(fresh.base(), name, services);
        Strings found;
        for (const auto& entry : std::filesystem::directory_iterator(fresh.path())) {
            found.push_back(entry.path().filename().string());
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.made) << c.start << " to '" << c.end << "'";
    }
    EXPECT_EQ(boxes.shown().size(), std::size(cases));
}

TEST_F(MakeFolderTest, NumberAlreadyThereAnsweredOkSkipsIt) {
    temp.make("20040301-002");
    numbered("1", "3");
    boxes.then(MessageAnswer::Ok).then(MessageAnswer::Ok);
    make();
    EXPECT_EQ(boxes.texts().at(1), "'" + temp.base() + "20040301-002' は既に存在します");
    EXPECT_EQ(boxes.shown().at(1).buttons, MessageButtons::OkCancel);
    EXPECT_THAT(entries(), ElementsAre("20040301-001", "20040301-002", "20040301-003"));
}

TEST_F(MakeFolderTest, NumberAlreadyThereAnsweredCancelStopsTheRun) {
    { std::ofstream(temp.path() / "20040301-002") << "a file counts too"; }
    numbered("1", "3");
    boxes.then(MessageAnswer::Ok).then(MessageAnswer::Cancel);
    make();
    EXPECT_THAT(entries(), ElementsAre("20040301-001", "20040301-002"));
    EXPECT_FALSE(isFolder("20040301-002"));
}

TEST_F(MakeFolderTest, SingleFolderIsMadeAndReported) {
    boxes.then(MessageAnswer::Ok);
    EXPECT_EQ(make(), temp.base() + "20040301");
    EXPECT_THAT(boxes.texts(), ElementsAre("'" + temp.base() + "20040301' を作成します"));
    EXPECT_EQ(boxes.shown()[0].kind, EngineMessage::Confirmation);
    EXPECT_TRUE(isFolder("20040301"));
}

TEST_F(MakeFolderTest, SingleFolderBlockedByAFile) {
    { std::ofstream(temp.path() / "20040301") << "in the way"; }
    boxes.then(MessageAnswer::Ok);
    EXPECT_EQ(make(), std::nullopt);
    EXPECT_EQ(boxes.texts().at(1), "'" + temp.base() + "20040301' は既に存在します");
    EXPECT_EQ(boxes.shown().at(1).buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes.shown().at(1).kind, EngineMessage::AlreadyThere);
    EXPECT_THAT(entries(), ElementsAre("20040301"));
}

TEST_F(MakeFolderTest, DeclinedConfirmationMakesNothing) {
    for (bool numberedMode : {false, true}) {
        if (numberedMode) {
            numbered("1", "");
        }
        boxes.then(MessageAnswer::Cancel);
        EXPECT_EQ(make(), std::nullopt);
    }
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(entries().empty());
}

TEST_F(MakeFolderTest, UnreadableStartNumberIsAFailureAfterTheConfirmation) {
    numbered("", "3");
    boxes.then(MessageAnswer::Ok);
    EXPECT_THROW(make(), Failure);
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(entries().empty());
}

TEST_F(MakeFolderTest, MissingBaseFolderIsAFailure) {
    boxes.then(MessageAnswer::Ok);
    EXPECT_THROW(MakeFolder(temp.base() + "missing/", name, services), Failure);
}

}  // namespace
}  // namespace tarvoline::test
