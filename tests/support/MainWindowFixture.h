#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/linux/PosixFileSystem.h"
#include "settings/HistoryTables.h"
#include "support/FakeServices.h"
#include "support/ScriptedMessageBoxes.h"
#include "ui/main/FrmMain.h"

namespace tarvoline::test {

class FakeSingleInstance final : public SingleInstance {
  public:
    bool claim() override { return !anotherRuns; }
    bool anotherRuns = false;
};

// The main window's behaviour over fake services, loaded as at start.
class MainWindowFixture : public ::testing::Test {
  protected:
    MainWindowFixture() { EXPECT_TRUE(form.Load()); }

    PosixFileSystem fileSystem;
    FixedClock clock{{2004, 3, 1, 9, 7, 3}};
    ScriptedMessageBoxes boxes;
    RecordingFileManager fileManager;
    FixedDesktopFolder desktop{std::nullopt};
    FakeSingleInstance singleInstance;
    HistoryTables tables;
    FrmMain form{{{fileSystem, clock, boxes, fileManager, desktop}, singleInstance}, tables};
};

}  // namespace tarvoline::test
