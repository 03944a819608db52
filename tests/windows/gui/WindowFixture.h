#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "os/SystemServices.h"
#include "settings/APIDec.h"
#include "settings/editIni.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"
#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/Win32Foreground.h"
#include "toolkit/win32/Win32MessageBoxes.h"
#include "toolkit/win32/Win32ModalDialogs.h"
#include "toolkit/win32/Win32ProgramEnd.h"
#include "ui/main/FrmMain.h"

namespace tarvoline::test {

// The real main window of the program, made of the real Windows services over a fresh temporary
// folder (the settings file in it, "base" for folders to make in), except that opening a folder
// in Explorer is only recorded. Driven the way a user drives it: clicks, keys and characters
// through the thread's message queue, and message boxes answered by pressing their buttons.
class WindowFixture : public ::testing::Test {
  public:
    static std::string TextOf(HWND window);
    // What a screen reader announces for the window.
    static std::string AccessibleName(HWND window);

  protected:
    WindowFixture();
    ~WindowFixture() override;

    // The start as the program makes it: Initialize, the window, shown.
    void start();
    // Handles every message waiting, as the program's message loop does.
    void pump();
    HWND hwnd(const Control& control) const { return window->childOf(control); }
    // A mouse click in the middle of the control, as the user makes it.
    void click(const Control& control);
    // A key pressed and released with the focus where it is.
    void press(WPARAM key);
    // Characters typed with the focus where it is.
    void type(const std::string& text);
    HWND focus() const { return ::GetFocus(); }

    // The next message boxes are answered in this order with these buttons (IDOK, IDCANCEL...);
    // their texts are recorded in boxTexts, their title and buttons' captions in boxFrames.
    void answerBoxes(std::vector<int> buttons);
    std::vector<std::string> boxTexts;
    std::vector<std::vector<std::string>> boxFrames;

    std::string base() const;
    // The fixture's services as the folder picker meets them.
    PickerServices pickerServices();
    std::vector<std::string> foldersIn(const std::string& folder) const;

    TempFolder temp;
    std::string folder;
    Win32FileSystem fileSystem;
    Win32Clock clock;
    RecordingFileManager fileManager;
    ShellDesktopFolder desktopFolder;
    ShellHomeFolder homeFolder;
    MutexSingleInstance singleInstance;
    Win32FileCalls fileCalls;
    Win32TextFileStore settingsStore{fileCalls};
    FolderSettingsLocation settingsLocation;
    Win32FolderLister folderLister;
    Win32ProcessFolders processFolders;
    LogicalDrives drives{processFolders};
    User32WindowActivation activation;
    Win32MessageBoxes messageBoxes;
    Win32ProgramEnd programEnd;
    Win32Foreground foreground{activation};
    Win32ModalDialogs dialogs;
    PrivateProfile profile{settingsStore};
    EditIni settings{profile, settingsLocation};
    std::unique_ptr<FrmMain> form;
    std::unique_ptr<FormWindow> window;

  private:
    static void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD);
    static WindowFixture* answering_;
    std::deque<int> answers_;
};

}  // namespace tarvoline::test
