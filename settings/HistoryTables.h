#pragma once

#include <array>
#include <string>

namespace tarvoline {

// The name modes, path rows and recent paths that the settings file keeps.
inline constexpr int kNameModeCount = 2;
inline constexpr int kPathRowCount = 5;
inline constexpr int kRecentPathCount = 8;

// What each name mode remembers of the path rows and the location choice while the other mode
// is on screen. Cells start empty; an empty location cell means no choice is stored. Modes 0 and
// 1, rows 0 to 4 and options 0 and 1 are used; an index outside the tables is a programming
// error and throws.
class HistoryTables final {
  public:
    std::string& historyPathText(int mode, int row) {
        return pathText_.at(Index(mode)).at(Index(row));
    }
    const std::string& historyPathText(int mode, int row) const {
        return pathText_.at(Index(mode)).at(Index(row));
    }
    std::string& historyOptDir(int mode, int option) {
        return optDir_.at(Index(mode)).at(Index(option));
    }
    const std::string& historyOptDir(int mode, int option) const {
        return optDir_.at(Index(mode)).at(Index(option));
    }

  private:
    // A negative index wraps to a huge one, which at() refuses like any other outside one.
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

    std::array<std::array<std::string, 6>, 3> pathText_;
    std::array<std::array<std::string, 3>, 3> optDir_;
};

}  // namespace tarvoline
