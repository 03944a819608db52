#include "base/HomeFolderPath.h"

#include "base/PathSeparator.h"

namespace tarvoline {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == kPathSeparator;
}

}  // namespace

std::string ExpandHomeFolder(std::string_view path, std::string_view home) {
    if (home.empty() || !path.starts_with('~') || (path.size() > 1 && !IsSeparator(path[1]))) {
        return std::string(path);
    }
    // "~/work" under a home of "/" is "/work", not "//work".
    std::string_view base = home;
    while (base.size() > 1 && IsSeparator(base.back())) {
        base.remove_suffix(1);
    }
    if (path.size() == 1) {
        return std::string(base);
    }
    if (IsSeparator(base.back())) {
        base.remove_suffix(1);
    }
    return std::string(base) + std::string(path.substr(1));
}

}  // namespace tarvoline
