#include "os/linux/XdgDesktopFolder.h"

#include <algorithm>
#include <cstdlib>

#include "base/Failure.h"
#include "os/linux/PosixHomeFolder.h"
#include "os/linux/PosixTextFileStore.h"

namespace tarvoline {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The text between the first pair of double quotes, with shell backslash escapes undone.
std::optional<std::string> QuotedValue(const std::string& text) {
    if (text.empty() || text.front() != '"') {
        return std::nullopt;
    }
    std::string value;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) {
            value += text[++at];
        } else if (text[at] == '"') {
            return value;
        } else {
            value += text[at];
        }
    }
    return std::nullopt;
}

}  // namespace

XdgDesktopFolder XdgDesktopFolder::fromEnvironment() {
    std::string config = Environment("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() != '/') {
        config.clear();
    }
    return XdgDesktopFolder(PosixHomeFolder().locate().value_or(""), config);
}

XdgDesktopFolder::XdgDesktopFolder(std::string home, std::string configFolder)
    : home_(std::move(home)), configFolder_(std::move(configFolder)) {}

std::optional<std::string> XdgDesktopFolder::parseUserDirs(const std::string& text,
                                                           const std::string& home) {
    static const std::string kKey = "XDG_DESKTOP_DIR=";
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, kKey.size(), kKey) != 0) {
            continue;
        }
        std::optional<std::string> value = QuotedValue(line.substr(first + kKey.size()));
        if (!value) {
            return std::nullopt;
        }
        if (value->rfind("$HOME", 0) == 0) {
            if (home.empty()) {
                return std::nullopt;
            }
            value->replace(0, 5, home);
        }
        if (value->empty() || value->front() != '/') {
            return std::nullopt;
        }
        while (value->size() > 1 && value->back() == '/') {
            value->pop_back();
        }
        return value;
    }
    return std::nullopt;
}

std::optional<std::string> XdgDesktopFolder::namedInUserDirs(const std::string& file) const {
    // The settings' own reading: a FIFO or a device there must not hold up the desktop choice.
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    try {
        if (const auto text = store.read(file)) {
            return parseUserDirs(*text, home_);
        }
    } catch (const Failure&) {
    }
    return std::nullopt;
}

std::optional<std::string> XdgDesktopFolder::locate() const {
    const std::string config = configFolder_.empty() ? home_ + "/.config" : configFolder_;
    if (!config.empty() && config.front() == '/') {
        if (auto named = namedInUserDirs(config + "/user-dirs.dirs")) {
            return named;
        }
    }
    if (home_.empty()) {
        return std::nullopt;
    }
    return home_ + "/Desktop";
}

}  // namespace tarvoline
