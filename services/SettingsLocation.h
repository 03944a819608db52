#pragma once

#include <string>

namespace tarvoline {

// Where a settings file can live.
class SettingsLocation {
  public:
    virtual ~SettingsLocation() = default;
    // The folder that holds the program file, without a trailing separator unless it is a root.
    virtual std::string programFolder() const = 0;
    // True when path names an existing file.
    virtual bool fileExists(const std::string& path) const = 0;
    // True when a new settings file may be made in folder: it takes new files, and it is not the
    // folder an installed copy runs from.
    virtual bool folderTakesNewFiles(const std::string& folder) const = 0;
    // The per-user folder for this program's settings, without a trailing separator.
    virtual std::string userSettingsFolder() const = 0;
    // Makes folder and its missing parents; false when that cannot be done.
    virtual bool makeFolders(const std::string& folder) const = 0;
};

}  // namespace tarvoline
