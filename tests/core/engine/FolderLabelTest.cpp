/*
 * Pins down what a label does to a folder name: where it stands, which labels a name cannot hold
 * and what the user is told about them. The first tests pass NameOptions and one fixed time to
 * GetFolderName and ComposePreview. The table of cases goes through FindLabelFault, whose kind and
 * detail are what LabelFaultMessage turns into text. The last tests run the whole create command
 * with scripted answers, where a usable label reaches the disk and a bad one ends the run before
 * any question.
 */
#include <gtest/gtest.h>

#include "engine/CreateCommand.h"
#include "engine/FolderLabel.h"
#include "engine/Messages.h"
#include "engine/Preview.h"
#include "engine/getPath.h"
#include "support/CreationFixture.h"
#include "support/FakeServices.h"
#include "support/MessageKindPrinter.h"

namespace tarvoline::test {
namespace {

// Month, day, hour, minute and second are all single digits, so the expected names also show the
// padding: 20270105 and 09_07_03.
const FixedClock kClock({2027, 1, 5, 9, 7, 3});

NameOptions Labelled(const std::string& label) {
    NameOptions options;
    options.label = label;
    return options;
}

TEST(FolderLabel, FollowsTheDateAndTimeJoinedByTheChosenSeparator) {
    NameOptions options = Labelled("見積");
    EXPECT_EQ(GetFolderName(options, kClock), "20270105-見積");
    options.separator = Separator::Underscore;
    EXPECT_EQ(GetFolderName(options, kClock), "20270105_見積");
    // Whatever the separator boxes say.
    options.separate = {true, true, true, true};
    options.mode = NameMode::DateTime;
    EXPECT_EQ(GetFolderName(options, kClock), "2027_01_05_09_07_03_見積");
}

TEST(FolderLabel, ComesBeforeTheSequenceNumber) {
    NameOptions options = Labelled("見積");
    options.separator = Separator::Underscore;
    options.numbers = NumberRange{"1", "3"};
    // Numbers are padded to three digits and follow the label directly while separate.num is off.
    EXPECT_EQ(ComposePreview(options, kClock), "フォルダ名：20270105_見積001 ～ 20270105_見積003");
    // This flag puts a separator between label and number; the one between date and label is there
    // either way.
    options.separate.num = true;
    EXPECT_EQ(ComposePreview(options, kClock),
              "フォルダ名：20270105_見積_001 ～ 20270105_見積_003");
}

// An empty label leaves every name as it was: for every layout, separator and number choice the
// labelled name is the unlabelled one and the label after it, and nothing else moves.
TEST(FolderLabel, AddsOnlyItselfToEveryName) {
    // Counts the combinations tried, so that a loop that never ran cannot pass unnoticed.
    int names = 0;
    for (const NameMode mode : {NameMode::Date, NameMode::DateTime}) {
        for (int date = 0; date < kDateLayoutCount; ++date) {
            for (int time = 0; time < kTimeLayoutCount; ++time) {
                for (const Separator separator : {Separator::Hyphen, Separator::Underscore}) {
                    // The four low bits of places stand for the four separator flags: 5, for
                    // instance, sets the first and the third.
                    for (int places = 0; places < 16; ++places) {
                        NameOptions plain;
                        plain.mode = mode;
                        // The casts here rely on the layout values running from 0 up to the count
                        // without gaps.
                        plain.dateLayout = static_cast<DateLayout>(date);
                        plain.timeLayout = static_cast<TimeLayout>(time);
                        plain.separator = separator;
                        plain.separate = {(places & 1) != 0, (places & 2) != 0, (places & 4) != 0,
                                          (places & 8) != 0};
                        plain.numbers = NumberRange{"7", "9"};
                        NameOptions labelled = plain;
                        labelled.label = "打合せ";
                        // The unlabelled name serves as the expected value, so this test needs no
                        // knowledge of how each layout looks.
                        const std::string name = GetFolderName(plain, kClock);
                        const std::string joined = SeparatorText(separator) + "打合せ";
                        EXPECT_EQ(GetFolderName(labelled, kClock), name + joined);
                        const std::string numberSeparator = NumberSeparator(plain);
                        EXPECT_EQ(ComposePreview(labelled, kClock),
                                  "フォルダ名：" + name + joined + numberSeparator + "007 ～ " +
                                      name + joined + numberSeparator + "009");
                        ++names;
                    }
                }
            }
        }
    }
    // 640 combinations. A new date or time layout changes the count, and this product has to
    // change with it.
    EXPECT_EQ(names, 2 * 5 * 2 * 2 * 16);
}

// One label and the fault it should give. An empty kind means the label is accepted, and detail is
// then not compared.
struct FaultCase {
    const char* name;
    std::string label;
    // Adds a number range, which makes the finished name longer and can push a label that just
    // fitted over the limit.
    bool numbered;
    std::optional<LabelFault::Kind> kind;
    std::string detail;
};

// GoogleTest finds this function through the type's namespace and prints the short case name
// instead of the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class LabelFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LabelFaults, AreFoundAsThisSystemRefusesNames) {
    NameOptions options = Labelled(GetParam().label);
    if (GetParam().numbered) {
        options.numbers = NumberRange{"1", "2"};
    }
    const std::optional<LabelFault> fault = FindLabelFault(options, kClock);
    // An assertion that ends the test, because the lines below read the expected kind, which must
    // not be empty there.
    ASSERT_EQ(fault.has_value(), GetParam().kind.has_value());
    if (fault) {
        EXPECT_EQ(fault->kind, *GetParam().kind);
        EXPECT_EQ(fault->detail, GetParam().detail);
    }
}

// "20270105-" takes 9 of the 255 a name may hold; a number takes 3 more.
const std::string k246(246, 'a');
#ifdef _WIN32
// Three bytes in UTF-8, one unit in UTF-16: Windows counts the units.
const std::string kJapanese246 = [] {
    // Built in a loop because the string constructor repeats a single char, and this character
    // takes three. The result is 738 bytes but 246 units, which with the 9 of the date comes to
    // exactly 255.
    std::string text;
    for (int i = 0; i < 246; ++i) {
        text += "見";
    }
    return text;
}();
#endif

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LabelFaults, ::testing::Values(
    FaultCase{"empty", "", false, std::nullopt, ""},
    FaultCase{"japanese", "見積", false, std::nullopt, ""},
    FaultCase{"slash", "a/b", false, LabelFault::Kind::Character, "/"},
    FaultCase{"fitsExactly", k246, false, std::nullopt, ""},
    FaultCase{"oneTooMany", k246 + "a", false, LabelFault::Kind::TooLong, "256"},
    FaultCase{"theNumberCounts", k246, true, LabelFault::Kind::TooLong, "258"},
#ifdef _WIN32
    FaultCase{"backslash", "a\\b", false, LabelFault::Kind::Character, "\\"},
    FaultCase{"colon", "a:b", false, LabelFault::Kind::Character, ":"},
    FaultCase{"pipe", "a|b", false, LabelFault::Kind::Character, "|"},
    FaultCase{"quote", "a\"b", false, LabelFault::Kind::Character, "\""},
    FaultCase{"tab", "a\tb", false, LabelFault::Kind::Character, "\t"},
    FaultCase{"trailingDot", "memo.", false, LabelFault::Kind::Ending, "."},
    FaultCase{"trailingSpace", "memo ", false, LabelFault::Kind::Ending, " "},
    FaultCase{"unitsNotBytes", kJapanese246, false, std::nullopt, ""}
#else
    // Linux refuses only "/" (and NUL) in a name; the rest are plain characters there.
    FaultCase{"backslashIsACharacter", "a\\b:c|d*e?f\"g<h>i", false, std::nullopt, ""},
    FaultCase{"trailingDotStays", "memo.", false, std::nullopt, ""},
    FaultCase{"bytesNotCharacters", "見見見" + std::string(240, 'a'), false, LabelFault::Kind::TooLong, "258"}
#endif
    ), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(LabelFaultMessage, NamesTheCharacterOrTheLength) {
    EXPECT_EQ(LabelFaultMessage({LabelFault::Kind::Character, "/"}).text,
              "フォルダ名に使えない文字が含まれています: /");
    // A character that cannot be seen is given by its code point, while "/" above is shown as it
    // is.
    EXPECT_EQ(LabelFaultMessage({LabelFault::Kind::Character, "\t"}).text,
              "フォルダ名に使えない文字が含まれています: U+0009");
    // A space at the end of a message would not be noticed, so it is named in words.
    EXPECT_EQ(LabelFaultMessage({LabelFault::Kind::Ending, " "}).text,
              "フォルダ名の最後に使えない文字があります: 空白");
#ifdef _WIN32
    EXPECT_EQ(LabelFaultMessage({LabelFault::Kind::TooLong, "256"}).text,
              "フォルダ名が長すぎます: 256 文字（255 文字まで）");
#else
    // The detail is the length of the whole name, not of the label: 9 for the date and 247 for the
    // label give 256. The unit in the text follows how the system counts.
    EXPECT_EQ(LabelFaultMessage({LabelFault::Kind::TooLong, "256"}).text,
              "フォルダ名が長すぎます: 256 バイト（255 バイトまで）");
#endif
    EXPECT_EQ(LabelFaultMessage({LabelFault::Kind::Character, "/"}).kind,
              EngineMessage::InvalidLabel);
}

class LabelledCreation : public CreationFixture {};

TEST_F(LabelledCreation, MakesTheLabelledFolder) {
    temp.make("a");
    rows[0].text = (temp.path() / "a").string();
    name.label = "見積";
    boxes.then(MessageAnswer::Ok);
    const CreateOutcome outcome = RunCreateCommand(request, services);
    EXPECT_EQ(outcome.end, CreateEnd::Finished);
    EXPECT_TRUE(isFolder("a/20040301-見積"));
}

// A "/" would make the folder inside another one: nothing is asked or made.
TEST_F(LabelledCreation, ALabelNoNameCanHoldMakesNothing) {
    // With this folder in place, "20040301-x/y" could really be made as a folder "y" inside it, so
    // the system would not refuse the label by itself.
    temp.make("a/20040301-x");
    rows[0].text = (temp.path() / "a").string();
    name.label = "x/y";
    const CreateOutcome outcome = RunCreateCommand(request, services);
    EXPECT_EQ(outcome.end, CreateEnd::InvalidLabel);
    // Ends the test if no box was shown, since the next line reads the first one.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, EngineMessage::InvalidLabel);
    // The tree is as it was set up, with no "y" in the existing folder.
    EXPECT_EQ(entries(), (std::vector<std::string>{"a", "a/20040301-x"}));
    EXPECT_TRUE(fileManager.opened.empty());
}

}  // namespace
}  // namespace tarvoline::test
