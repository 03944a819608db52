#pragma once

#include <optional>
#include <string>

namespace tarvoline {

// Whether Qt will find a display to show a window on. Checked before QApplication exists,
// because Qt aborts without one: a display that is named but cannot be reached (no server, no
// access) makes it abort just the same.
class GraphicalSession final {
  public:
    GraphicalSession();
    ~GraphicalSession();
    GraphicalSession(const GraphicalSession&) = delete;
    GraphicalSession& operator=(const GraphicalSession&) = delete;

    // Why there is no display, as the one line to print; nothing when there is one.
    const std::optional<std::string>& missing() const { return missing_; }

    // The check's own connection stays open until Qt has made its own: an X server resets when
    // its last client leaves, and a connection made during the reset fails.
    void release();

  private:
    std::optional<std::string> missing_;
    void* heldConnection_ = nullptr;
};

}  // namespace tarvoline
