#include "services/FileContents.h"

#include <algorithm>
#include <string>

namespace tarvoline {

void FileContents::writeInBlocks(const Piece& onBlock) const {
    std::string gathered;
    write([&](std::string_view piece) {
        if (!gathered.empty()) {
            const std::size_t taken = std::min(piece.size(), kBlockSize - gathered.size());
            gathered.append(piece.substr(0, taken));
            piece.remove_prefix(taken);
            if (gathered.size() < kBlockSize) {
                return;
            }
            onBlock(gathered);
            gathered.clear();
        }
        if (piece.size() >= kBlockSize) {
            onBlock(piece);
        } else if (!piece.empty()) {
            gathered.reserve(kBlockSize);
            gathered.append(piece);
        }
    });
    if (!gathered.empty()) {
        onBlock(gathered);
    }
}

}  // namespace tarvoline
