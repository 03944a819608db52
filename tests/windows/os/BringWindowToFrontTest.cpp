#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/windows/BringWindowToFront.h"

namespace tarvoline::test {
namespace {

// Answers as a desktop would whose foreground window belongs to another program, and records
// every call with its arguments.
class RecordingUser32 final : public User32Calls {
  public:
    HWND getForegroundWindow() override {
        log.push_back("GetForegroundWindow");
        return foreground;
    }
    DWORD getWindowThreadProcessId(HWND window) override {
        log.push_back("GetWindowThreadProcessId " + Name(window));
        return window == own ? 100 : 200;
    }
    BOOL attachThreadInput(DWORD attach, DWORD attachTo, BOOL doAttach) override {
        log.push_back("AttachThreadInput " + std::to_string(attach) + " " +
                      std::to_string(attachTo) + (doAttach ? " TRUE" : " FALSE"));
        return FALSE;  // a failed call stops nothing
    }
    BOOL bringWindowToTop(HWND window) override {
        log.push_back("BringWindowToTop " + Name(window));
        return FALSE;
    }
    BOOL setForegroundWindow(HWND window) override {
        log.push_back("SetForegroundWindow " + Name(window));
        return FALSE;
    }

    HWND own = reinterpret_cast<HWND>(0x10);
    HWND foreground = reinterpret_cast<HWND>(0x20);
    std::vector<std::string> log;

  private:
    std::string Name(HWND window) const {
        return window == own ? "main" : window == foreground ? "foreground" : "other";
    }
};

TEST(BringWindowToFront, AttachesToTheForegroundThreadOnlyAroundTheTwoCalls) {
    RecordingUser32 calls;
    BringWindowToFront(calls.own, calls);
    EXPECT_EQ(calls.log, (std::vector<std::string>{
                             "GetForegroundWindow",
                             "GetWindowThreadProcessId foreground",
                             "GetWindowThreadProcessId main",
                             "AttachThreadInput 100 200 TRUE",
                             "BringWindowToTop main",
                             "SetForegroundWindow main",
                             "AttachThreadInput 100 200 FALSE",
                         }));
}

TEST(BringWindowToFront, RunsToItsEndWhenTheWindowIsAlreadyInFront) {
    RecordingUser32 calls;
    calls.foreground = calls.own;
    BringWindowToFront(calls.own, calls);
    ASSERT_EQ(calls.log.size(), 7u);
    EXPECT_EQ(calls.log[3], "AttachThreadInput 100 100 TRUE");
    EXPECT_EQ(calls.log[6], "AttachThreadInput 100 100 FALSE");
}

}  // namespace
}  // namespace tarvoline::test
