#pragma once

#include "services/FolderLister.h"

namespace tarvoline {

// Lists a folder's subfolders in natural order. A link to a folder counts as a folder; hidden
// folders (names starting with ".") are left out, as the desktop's file choosers do, and can
// still be reached by typing their path.
class PosixFolderLister final : public FolderLister {
  public:
    std::vector<std::string> subfolders(const std::string& folder) override;
};

}  // namespace tarvoline
