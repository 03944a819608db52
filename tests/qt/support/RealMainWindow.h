#pragma once

#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/SystemServices.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtForeground.h"
#include "platform/qt/QtModalDialogs.h"
#include "settings/editIni.h"
#include "support/FakeServices.h"
#include "ui/main/FrmMain.h"

namespace tarvoline::test {

// Answers from a queue (OK when it is empty) and records every text shown.
class QueuedMessageBoxes final : public MessageBoxes {
  public:
    MessageAnswer show(const MessageRequest& request) override {
        texts.push_back(request.text);
        if (answers.empty()) {
            return MessageAnswer::Ok;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<MessageAnswer> answers;
    std::vector<std::string> texts;
};

class CountingProgramEnd final : public ProgramEnd {
  public:
    void endNow() override { ++ends; }
    int ends = 0;
};

// The settings file beside a program folder inside a temporary folder.
class FolderSettingsLocation final : public SettingsLocation {
  public:
    explicit FolderSettingsLocation(std::string folder) : folder_(std::move(folder)) {}
    std::string programFolder() const override { return folder_; }
    bool fileExists(const std::string& path) const override {
        return std::filesystem::is_regular_file(path);
    }
    bool folderTakesNewFiles(const std::string&) const override { return true; }
    std::string userSettingsFolder() const override { return folder_ + "/user"; }
    bool makeFolders(const std::string&) const override { return true; }

  private:
    std::string folder_;
};

// One run of the program as main wires it, over a program folder the caller keeps, with a fixed
// clock and scripted message boxes; the window is shown.
class RealMainWindow {
  public:
    explicit RealMainWindow(const QString& programFolder);

    QWidget& widget(const char* objectName) const;

    SystemServices system;
    FixedClock clock{{2004, 3, 1, 9, 7, 3}};
    QueuedMessageBoxes boxes;
    RecordingFileManager fileManager;
    CountingProgramEnd programEnd;
    QtForeground foreground;
    QtModalDialogs dialogs;
    FolderSettingsLocation location;
    EditIni settings{system.profile, location};
    std::unique_ptr<FrmMain> form;
    std::unique_ptr<FormWindow> window;
};

}  // namespace tarvoline::test
