#pragma once

#include <string>

#include "services/FileContents.h"
#include "settings/ProfileDocument.h"
#include "settings/ProfileEncoding.h"

namespace tarvoline {

// A settings document as its file's bytes, in its encoding. A file in the code page or in UTF-8
// is handed out straight from the document, its mark first, so that a large file is saved
// without a second copy of its text; a UTF-16 file (rare, and every byte of it is changed) is
// encoded whole. The document must outlive the contents and stay as it is.
class ProfileFileContents final : public FileContents {
  public:
    ProfileFileContents(const ProfileDocument& document, ProfileEncoding encoding,
                        std::string_view tail);

    std::size_t size() const override { return size_; }
    void write(const Piece& onPiece) const override;

  private:
    const ProfileDocument& document_;
    std::string_view mark_;
    // The whole file, for an encoding that is not handed out from the document.
    std::string encoded_;
    bool whole_ = false;
    std::size_t size_ = 0;
};

}  // namespace tarvoline
