#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/PathSeparator.h"
#include "engine/CreateCommand.h"
#include "support/CreationFixture.h"

namespace tarvoline::test {
namespace {

using Paths = std::set<std::string>;

// Three usable rows, one of which already holds part of the run, so that already-there answers
// take part too.
class CreateFaultInjection : public ::testing::TestWithParam<bool> {
  protected:
    struct Outcome {
        std::vector<FailingFileSystem::Call> calls;
        std::vector<std::string> messages;
        std::string dirpath;
        Paths folders;
        int opened = 0;
        int finished = 0;
    };

    Outcome runFailingAt(int failAt) {
        TempFolder temp;
        SystemFileSystem real;
        FailingFileSystem fileSystem(real);
        fileSystem.failAt = failAt;
        FixedClock clock({2004, 3, 1, 9, 7, 3});
        ScriptedMessageBoxes boxes;
        RecordingFileManager fileManager;
        FixedDesktopFolder desktop(std::nullopt);
        FixedHomeFolder home(std::nullopt);
        CreateRequest request{{}, LocationChoice::Specified, std::vector<PathRow>(5), true};
        for (const char* row : {"a", "b", "c"}) {
            temp.make(row);
        }
        temp.make(numbered() ? "b/20040301-002" : "b/20040301");
        request.rows[0].text = temp.base() + "a";
        request.rows[1].text = temp.base() + "b";
        request.rows[3].text = temp.base() + "c";
        if (numbered()) {
            request.name.numbers = NumberRange{"1", "3"};
            request.name.separate.num = true;
            request.openFolders = false;
        }
        for (int answer = 0; answer < 12; ++answer) {
            boxes.then(MessageAnswer::Ok);
        }
        Outcome outcome;
        const CreateOutcome created =
            RunCreateCommand(request, {fileSystem, clock, boxes, fileManager, desktop, home});
        outcome.finished = created.end == CreateEnd::Finished ? 1 : 0;
        outcome.calls = fileSystem.log;
        outcome.messages = boxes.texts();
        outcome.dirpath = created.dirpath;
        outcome.opened = static_cast<int>(fileManager.opened.size());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) {
            outcome.folders.insert(
                std::filesystem::relative(entry.path(), temp.path()).generic_string());
        }
        // Paths in the log are made relative, so runs in different folders compare.
        for (auto& call : outcome.calls) {
            call.path = call.path.substr(temp.base().size());
        }
        if (outcome.dirpath.rfind(temp.base(), 0) == 0) {
            outcome.dirpath = outcome.dirpath.substr(temp.base().size());
        }
        return outcome;
    }

    bool numbered() const { return GetParam(); }
};

TEST_P(CreateFaultInjection, EveryFailingCallEndsTheRunWithOneMessageAndKeepsWhatWasMade) {
    const Outcome clean = runFailingAt(0);
    ASSERT_EQ(clean.finished, 1);
    ASSERT_GE(clean.calls.size(), 6u);
    const Paths before = {"a", "b", "c", numbered() ? "b/20040301-002" : "b/20040301"};

    for (std::size_t k = 1; k <= clean.calls.size(); ++k) {
        SCOPED_TRACE("failing at call " + std::to_string(k) + ": " + clean.calls[k - 1].path);
        const Outcome failed = runFailingAt(static_cast<int>(k));
        const auto& failing = clean.calls[k - 1];
        const std::string base =
            failing.create ? failing.path.substr(0, failing.path.rfind(kPathSeparator) + 1)
                           : failing.path;

        EXPECT_EQ(failed.dirpath, base);
        ASSERT_FALSE(failed.messages.empty());
        const std::string& message = failed.messages.back();
        EXPECT_EQ(message.rfind("フォルダを正常に作成できませんでした\r\n'", 0), 0u);
        const std::string end = base + "'\r\ninjected failure";
        EXPECT_EQ(message.substr(message.size() - std::min(end.size(), message.size())), end);
        EXPECT_EQ(failed.finished, 0);
        EXPECT_EQ(failed.opened, 0);
        Paths expected = before;
        for (std::size_t earlier = 0; earlier + 1 < k; ++earlier) {
            if (clean.calls[earlier].create) {
                expected.insert(std::filesystem::path(clean.calls[earlier].path).generic_string());
            }
        }
        EXPECT_EQ(failed.folders, expected);
        EXPECT_EQ(failed.calls.size(), k) << "no call after the failure";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CreateFaultInjection, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "numbered" : "single"; });

}  // namespace
}  // namespace tarvoline::test
