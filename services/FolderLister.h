#pragma once

#include <string>
#include <vector>

namespace tarvoline {

class FolderLister {
  public:
    virtual ~FolderLister() = default;
    // The names of the folders directly inside folder (an absolute path), in the order a folder
    // list shows them. A folder that cannot be read throws Failure with the platform's
    // description of the error.
    virtual std::vector<std::string> subfolders(const std::string& folder) = 0;
};

}  // namespace tarvoline
