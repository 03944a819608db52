#include "services/Drive.h"

#include "base/PathSeparator.h"

namespace tarvoline {

namespace {

// A root that ends with the separator ("/", "C:\") holds every folder it begins; "/home" holds
// "/home/u" but not "/homework".
bool Holds(std::string_view root, std::string_view folder) {
    return !root.empty() && folder.substr(0, root.size()) == root &&
           (folder.size() == root.size() || root.back() == kPathSeparator ||
            folder[root.size()] == kPathSeparator);
}

}  // namespace

int DriveHolding(const std::vector<Drive>& drives, std::string_view folder) {
    int found = -1;
    for (std::size_t at = 0; at < drives.size(); ++at) {
        const std::string& root = drives[at].root;
        if (Holds(root, folder) &&
            (found < 0 || root.size() > drives[static_cast<std::size_t>(found)].root.size())) {
            found = static_cast<int>(at);
        }
    }
    return found;
}

}  // namespace tarvoline
