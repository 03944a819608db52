#pragma once

#include "support/SettingsFixture.h"

namespace tarvoline::test {

// The main window's behaviour over fake services, after its Load event.
class MainWindowFixture : public ::testing::Test {
  protected:
    MainWindowFixture() { EXPECT_TRUE(form.Load()); }

    TempFolder temp;
    TempSettingsLocation location{temp};
    ProgramRun run{temp, location};
    FrmMain& form = run.form;
    ScriptedMessageBoxes& boxes = run.boxes;
    HistoryTables& tables = run.form.tables();
};

}  // namespace tarvoline::test
