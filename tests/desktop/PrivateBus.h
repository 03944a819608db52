#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvoline::test {

// A session bus of the test's own: dbus-daemon with a session configuration that listens in a
// fresh folder and starts no service of the machine. Its address is put in
// DBUS_SESSION_BUS_ADDRESS of this process while it lives.
class PrivateBus final {
  public:
    explicit PrivateBus(const std::filesystem::path& folder);
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return address_; }

  private:
    pid_t daemon_ = -1;
    std::string address_;
};

// A stand-in service on the bus (bus_standin) that owns names and logs every call to it.
class StandIn final {
  public:
    StandIn(const std::filesystem::path& log, const std::vector<std::string>& names);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    // The calls received so far, one line each.
    std::vector<std::string> calls() const;
    // Waits up to a few seconds until count calls have come.
    std::vector<std::string> waitForCalls(std::size_t count) const;

  private:
    std::filesystem::path log_;
    pid_t process_ = -1;
};

}  // namespace tarvoline::test
