#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/PathSeparator.h"
#include "support/FakeServices.h"
#include "support/LoadedControls.h"
#include "support/PickerFakes.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/SystemFiles.h"
#include "support/TempFolder.h"
#include "ui/picker/FrmDirSearch.h"
#include "ui/picker/PickerServices.h"

namespace tarvoline::test {

// Scripted message boxes that can also change the world while a box is open, as a user does who
// puts a medium in before pressing Retry.
class BoxesWithAction final : public MessageBoxes {
  public:
    MessageAnswer show(const MessageRequest& request) override {
        if (whileShown) {
            whileShown();
        }
        return script.show(request);
    }
    ScriptedMessageBoxes script;
    std::function<void()> whileShown;
};

// The picker over a fresh temporary folder holding "work" (the process's current folder), "app"
// (the program's folder), "data" with "data/2004" and "data/2005", and "Desktop"; the real file
// system and folder lister, both able to fail on cue; the drives kRootFolder and "usb" (a
// temporary folder not made yet); the main window after its Load event. Paths in the tests are
// written with "/" and shown with the system's separator.
class PickerFixture : public ::testing::Test {
  protected:
    static constexpr int kRow = 2;
    const std::string sep{kPathSeparator};

    PickerFixture();
    std::string at(const std::string& relative) const;
    // The message when the real folder lister cannot list folder.
    std::string listingFailure(const std::string& folder);
    // Opens a fresh picker from a path row holding rowText.
    FrmDirSearch& open(const std::string& rowText);
    const std::vector<MessageRequest>& shown() const { return boxes.script.shown(); }
    std::vector<std::string> texts() const { return boxes.script.texts(); }

    TempFolder temp;
    SystemFileSystem realFileSystem;
    FailingFileSystem fileSystem{realFileSystem};
    SystemFolderLister realLister;
    FailingFolderLister lister{realLister};
    FixedDrives drives{{{kRootFolder, kRootFolder}, {at("usb"), at("usb")}}};
    FixedProcessFolders process{at("work"), at("app")};
    BoxesWithAction boxes;
    FixedDesktopFolder desktop{at("Desktop")};
    FixedHomeFolder home{at("data")};
    PickerServices services{fileSystem, lister, drives, process, boxes, desktop, home};
    LoadedControls main;
    std::unique_ptr<FrmDirSearch> picker;
};

}  // namespace tarvoline::test
