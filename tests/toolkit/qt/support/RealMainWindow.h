#pragma once

#include <QString>
#include <memory>

#include "app/RunRecord.h"
#include "os/SystemServices.h"
#include "settings/APIDec.h"
#include "settings/editIni.h"
#include "support/FakeServices.h"
#include "support/ScriptedMessageBoxes.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/QtForeground.h"
#include "toolkit/qt/QtModalDialogs.h"
#include "ui/main/FrmMain.h"

namespace tarvoline::test {

// One run of the program as main wires it, over a program folder the caller keeps, with a fixed
// clock and scripted message boxes; the window is shown.
class RealMainWindow {
  public:
    explicit RealMainWindow(const QString& programFolder);

    SystemServices system;
    FixedClock clock{{2004, 3, 1, 9, 7, 3}};
    ScriptedMessageBoxes boxes;
    RecordingFileManager fileManager;
    CountingProgramEnd programEnd;
    QtForeground foreground;
    QtModalDialogs dialogs;
    FolderSettingsLocation location;
    PrivateProfile profile{system.settingsStore};
    EditIni settings{profile, location};
    RunRecord runRecord{system, settings};
    FakeSingleInstance onlyInstance;
    std::unique_ptr<FrmMain> form;
    std::unique_ptr<FormWindow> window;
};

}  // namespace tarvoline::test
