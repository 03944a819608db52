#include "support/CreationFixture.h"

#include <algorithm>

namespace tarvoline::test {

std::vector<std::string> CreationFixture::entries() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) {
        found.push_back(entry.path().lexically_relative(temp.path()).generic_string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace tarvoline::test
