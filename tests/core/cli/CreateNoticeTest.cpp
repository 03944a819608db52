#include <gtest/gtest.h>

#include "cli/CreateNotice.h"

namespace tarvoline::test {
namespace {

struct NoticeCase {
    ExitCode code;
    std::string out;
    std::string err;
    std::string summary;
    std::string body;
};

// The notice says how the run ended, then the folders made and, below them, what was left out
// and why, as the terminal would have shown them.
TEST(CreateNotice, SaysHowTheRunEndedWithTheFoldersAndWhatWasLeftOut) {
    const NoticeCase cases[] = {
        {ExitCode::Done, "/w/a/20040301\n", "", "日付フォルダを作成しました", "/w/a/20040301"},
        {ExitCode::Skipped, "/w/a/20040301\n", "'/w/b/' は存在しません\n",
         "作成しなかったフォルダがあります", "/w/a/20040301\n'/w/b/' は存在しません"},
        {ExitCode::Failed, "", "tarvoline: /w/c/20040301\nPermission denied\n",
         "フォルダを正常に作成できませんでした", "tarvoline: /w/c/20040301\nPermission denied"},
    };
    for (const NoticeCase& row : cases) {
        const Notice notice = CreateNotice(row.code, row.out, row.err);
        EXPECT_EQ(notice.summary, row.summary) << row.body;
        EXPECT_EQ(notice.body, row.body);
    }
}

}  // namespace
}  // namespace tarvoline::test
