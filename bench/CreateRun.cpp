// The program's side of the folder-creation figure: one numbered run of the folders 001 to 999
// under the base folder given, through the window's own Create command with the window's first
// choices on the real file system, with the confirmation answered OK by a script instead of a
// person.
//
//   create_run BASE
//
// Exits 0 when the run asked exactly one confirmation and met no folder already there.

#include <cstdio>
#include <string>

#include "engine/CreateCommand.h"
#include "os/linux/PosixFileSystem.h"
#include "os/linux/SystemClock.h"

namespace {

using namespace tarvoline;

class AnswerOk final : public MessageBoxes {
  public:
    MessageAnswer show(const MessageRequest&) override {
        ++shown;
        return MessageAnswer::Ok;
    }
    int shown = 0;
};

class NoFileManager final : public FileManager {
  public:
    void open(const std::string&) override {}
};

class NoDesktop final : public DesktopFolder {
  public:
    std::optional<std::string> locate() const override { return std::nullopt; }
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: create_run BASE\n", stderr);
        return 2;
    }
    CreateRequest request;
    request.rows = {PathRow{argv[1]}};
    request.name.numbers = NumberRange{"1", "999"};

    PosixFileSystem fileSystem;
    SystemClock clock;
    AnswerOk boxes;
    NoFileManager fileManager;
    NoDesktop desktop;
    RunCreateCommand(request, {fileSystem, clock, boxes, fileManager, desktop});
    if (boxes.shown != 1) {
        std::fprintf(stderr, "create_run: %d message boxes instead of one confirmation\n",
                     boxes.shown);
        return 1;
    }
    return 0;
}
