#include "base/FolderPath.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/Failure.h"
#include "base/PathSeparator.h"

// The roots are found by their text rather than through std::filesystem::path: the mingw-w64
// build of GCC 12's library reads "\\server\share" as a root folder followed by "server", so a
// UNC path would lose its root.

namespace tarvoline {

namespace {

bool IsSeparator(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == kPathSeparator;
#endif
}

#ifdef _WIN32
bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
#endif

// The steps of path, split at every separator, without empty steps.
std::vector<std::string> Steps(std::string_view path) {
    std::vector<std::string> steps;
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t end =
            std::find_if(path.begin() + static_cast<std::ptrdiff_t>(at), path.end(), IsSeparator) -
            path.begin();
        if (end > at) {
            steps.emplace_back(path.substr(at, end - at));
        }
        at = end + 1;
    }
    return steps;
}

// An absolute path taken apart: its root, ending with the separator, and its steps with "." and
// ".." resolved.
struct Parts {
    std::string root;
    std::vector<std::string> steps;
};

std::optional<Parts> Split(std::string_view path) {
    Parts parts;
    std::vector<std::string> written;
#ifdef _WIN32
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && IsSeparator(path[2])) {
        const char letter = path[0] >= 'a' ? static_cast<char>(path[0] - 'a' + 'A') : path[0];
        parts.root = std::string{letter, ':', kPathSeparator};
        written = Steps(path.substr(3));
    } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        // A server alone is no folder: the share is part of the root.
        written = Steps(path.substr(2));
        if (written.size() < 2 || written[0] == "." || written[0] == ".." || written[1] == "." ||
            written[1] == "..") {
            return std::nullopt;
        }
        parts.root = std::string(2, kPathSeparator) + written[0] + kPathSeparator + written[1] +
                     kPathSeparator;
        written.erase(written.begin(), written.begin() + 2);
    } else {
        return std::nullopt;
    }
#else
    if (path.empty() || !IsSeparator(path[0])) {
        return std::nullopt;
    }
    parts.root = std::string(1, kPathSeparator);
    written = Steps(path);
#endif
    for (std::string& step : written) {
        if (step == "..") {
            if (!parts.steps.empty()) {
                parts.steps.pop_back();
            }
        } else if (step != ".") {
            parts.steps.push_back(std::move(step));
        }
    }
    return parts;
}

Parts SplitAbsolute(std::string_view path) {
    std::optional<Parts> parts = Split(path);
    if (!parts) {
        throw std::invalid_argument("a folder list shows absolute paths only");
    }
    return std::move(*parts);
}

}  // namespace

std::string RootFolder() {
#ifdef _WIN32
    return "C:\\";
#else
    return std::string(1, kPathSeparator);
#endif
}

bool IsAbsolute(std::string_view path) {
    return Split(path).has_value();
}

std::string NormalFolder(std::string_view absolute) {
    const Parts parts = SplitAbsolute(absolute);
    std::string normal = parts.root;
    for (const std::string& step : parts.steps) {
        normal = JoinFolder(normal, step);
    }
    return normal;
}

std::string RootOf(std::string_view absolute) {
    return SplitAbsolute(absolute).root;
}

std::vector<std::string> FolderChain(const std::string& folder) {
    const Parts parts = SplitAbsolute(folder);
    std::vector<std::string> chain{parts.root};
    for (const std::string& step : parts.steps) {
        chain.push_back(JoinFolder(chain.back(), step));
    }
    return chain;
}

std::string JoinFolder(const std::string& folder, std::string_view name) {
    return WithTrailingSeparator(folder).append(name);
}

std::string ResolveFolder(const std::string& current, std::string_view path) {
    if (IsAbsolute(path)) {
        return std::string(path);
    }
#ifdef _WIN32
    if (!path.empty() && IsSeparator(path[0])) {
        return RootOf(current) + std::string(path.substr(1));
    }
    if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':') {
        // Relative to that drive's own current folder, which only the command prompt knows;
        // on the current folder's drive it is the current folder itself.
        const std::string drive = RootOf(std::string(path.substr(0, 2)) + kPathSeparator);
        if (RootOf(current) != drive) {
            // Named for the picker, which shows it, to say in its language.
            throw Failure(std::nullopt, "no folder is known for '" + std::string(path) + "'",
                          std::nullopt,
                          CataloguedText{"ui/picker", "reason.noFolderKnown", {std::string(path)}});
        }
        return JoinFolder(current, path.substr(2));
    }
#endif
    return JoinFolder(current, path);
}

std::string FolderName(const std::string& folder) {
    const Parts parts = SplitAbsolute(folder);
    return parts.steps.empty() ? parts.root : parts.steps.back();
}

}  // namespace tarvoline
