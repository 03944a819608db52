#pragma once

#include <string>

#include "platform/FileManager.h"
#include "platform/Foreground.h"
#include "platform/ProgramEnd.h"
#include "platform/SingleInstance.h"

namespace tarvoline {

// The window's services as a run without a window needs them: it runs beside an open window,
// opens no file manager, has no window to raise and ends by returning its exit code.

class BesideTheWindow final : public SingleInstance {
  public:
    bool claim() override { return true; }
};

class NoFileManager final : public FileManager {
  public:
    void open(const std::string&) override {}
};

class NoForeground final : public Foreground {
  public:
    void bringToFront(Form&) override {}
};

class NoProgramEnd final : public ProgramEnd {
  public:
    void endNow() override {}
};

}  // namespace tarvoline
