#include "base/FolderPath.h"

#include <algorithm>
#include <stdexcept>

#include "base/PathSeparator.h"

namespace tarvoline {

std::string RootFolder() {
    return std::string(1, kPathSeparator);
}

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == kPathSeparator;
}

std::string NormalFolder(std::string_view absolute) {
    if (!IsAbsolute(absolute)) {
        throw std::invalid_argument("a folder list shows absolute paths only");
    }
    std::vector<std::string_view> steps;
    std::size_t at = 0;
    while (at < absolute.size()) {
        const std::size_t end = std::min(absolute.find(kPathSeparator, at), absolute.size());
        const std::string_view step = absolute.substr(at, end - at);
        if (step == "..") {
            if (!steps.empty()) {
                steps.pop_back();
            }
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        at = end + 1;
    }
    if (steps.empty()) {
        return RootFolder();
    }
    std::string normal;
    for (const std::string_view step : steps) {
        normal += kPathSeparator;
        normal += step;
    }
    return normal;
}

std::vector<std::string> FolderChain(const std::string& folder) {
    std::vector<std::string> chain{RootFolder()};
    if (folder == RootFolder()) {
        return chain;
    }
    for (std::size_t at = folder.find(kPathSeparator, 1); at != std::string::npos;
         at = folder.find(kPathSeparator, at + 1)) {
        chain.push_back(folder.substr(0, at));
    }
    chain.push_back(folder);
    return chain;
}

std::string JoinFolder(const std::string& folder, std::string_view name) {
    std::string joined = folder;
    if (joined != RootFolder()) {
        joined += kPathSeparator;
    }
    joined += name;
    return joined;
}

std::string FolderName(const std::string& folder) {
    if (folder == RootFolder()) {
        return folder;
    }
    return folder.substr(folder.rfind(kPathSeparator) + 1);
}

}  // namespace tarvoline
