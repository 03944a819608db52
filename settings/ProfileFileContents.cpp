#include "settings/ProfileFileContents.h"

namespace tarvoline {

ProfileFileContents::ProfileFileContents(const ProfileDocument& document, ProfileEncoding encoding,
                                         std::string_view tail)
    : document_(document) {
    switch (encoding) {
        case ProfileEncoding::SystemCodePage:
            break;
        case ProfileEncoding::Utf8:
            mark_ = kUtf8Mark;
            break;
        case ProfileEncoding::Utf16LittleEndian:
        case ProfileEncoding::Utf16BigEndian:
            encoded_ = EncodeProfile(document.text(), encoding, tail);
            whole_ = true;
            size_ = encoded_.size();
            return;
    }
    size_ = mark_.size() + document.size();
}

void ProfileFileContents::write(const Piece& onPiece) const {
    if (whole_) {
        onPiece(encoded_);
        return;
    }
    onPiece(mark_);
    document_.write(onPiece);
}

}  // namespace tarvoline
