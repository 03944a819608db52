#pragma once

#include <string>
#include <vector>

namespace tarvoline {

// Where a settings file can live.
class SettingsLocation {
  public:
    virtual ~SettingsLocation() = default;
    // The folder that holds the program file, without a trailing separator unless it is a root.
    virtual std::string programFolder() const = 0;
    // True when path names an existing file.
    virtual bool fileExists(const std::string& path) const = 0;
    // True when a new file may be made in folder.
    virtual bool folderTakesNewFiles(const std::string& folder) const = 0;
    // True when an install put the program in programFolder. Such a copy keeps its settings in
    // the per-user folder whatever its own folder allows: that folder belongs to the install,
    // and a file written there by one elevated start could never be written by a normal one.
    virtual bool isInstalledCopy(const std::string& programFolder) const = 0;
    // The machine-wide folders where an administrator leaves the settings every user starts
    // with, most important first, without trailing separators. Only ever read.
    virtual std::vector<std::string> machineDefaultsFolders() const = 0;
    // The per-user folder for this program's settings, without a trailing separator.
    virtual std::string userSettingsFolder() const = 0;
    // Makes folder and its missing parents; false when that cannot be done.
    virtual bool makeFolders(const std::string& folder) const = 0;
};

}  // namespace tarvoline
