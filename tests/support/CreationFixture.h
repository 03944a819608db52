#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/CreateCommand.h"
#include "engine/EngineServices.h"
#include "support/FakeServices.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/SystemFiles.h"
#include "support/TempFolder.h"

namespace tarvoline::test {

// The execute button's request as the window first makes it (five empty rows, the specified
// place, opening new folders) over a fresh temporary folder, the real file system (which can be
// made to fail on cue), a clock at 1 March 2004 09:07:03 and scripted message boxes.
class CreationFixture : public ::testing::Test {
  protected:
    // relative is UTF-8, as every text of the program is.
    bool exists(const std::string& relative) const {
        return std::filesystem::exists(temp.path() / Utf8Path(relative));
    }
    bool isFolder(const std::string& relative) const {
        return std::filesystem::is_directory(temp.path() / Utf8Path(relative));
    }
    static std::filesystem::path Utf8Path(const std::string& text) {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    }
    // Every entry of the temporary folder, recursively, relative to it.
    std::vector<std::string> entries() const;

    TempFolder temp;
    SystemFileSystem realFileSystem;
    FailingFileSystem fileSystem{realFileSystem};
    FixedClock clock{{2004, 3, 1, 9, 7, 3}};
    ScriptedMessageBoxes boxes;
    RecordingFileManager fileManager;
    FixedDesktopFolder desktop{(temp.path() / "Desktop").string()};
    FixedHomeFolder home{(temp.path() / "home").string()};
    EngineServices services{fileSystem, clock, boxes, fileManager, desktop, home};
    CreateRequest request{{}, LocationChoice::Specified, std::vector<PathRow>(5), true};
    std::vector<PathRow>& rows = request.rows;
    NameOptions& name = request.name;
};

}  // namespace tarvoline::test
