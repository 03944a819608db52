#include "toolkit/qt/EndAtExit.h"

#include <cstdlib>
#include <thread>

#include "toolkit/qt/QtProgramEnd.h"

namespace tarvoline {

namespace {

std::function<void()> armedEnd;
std::thread::id guiThread;

void RunArmedEnd() {
    // Another thread's exit() would run the end beside the GUI thread's own work.
    if (!armedEnd || std::this_thread::get_id() != guiThread) {
        return;
    }
    const std::function<void()> end = std::move(armedEnd);
    armedEnd = nullptr;
    QtProgramEnd::processExiting();
    end();
}

}  // namespace

EndAtExit::EndAtExit(std::function<void()> end) {
    static const bool registered = std::atexit(RunArmedEnd) == 0;
    if (registered) {
        guiThread = std::this_thread::get_id();
        armedEnd = std::move(end);
    }
}

EndAtExit::~EndAtExit() {
    armedEnd = nullptr;
}

}  // namespace tarvoline
