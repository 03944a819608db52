#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/FileContents.h"

namespace tarvoline::test {
namespace {

// Contents handed out in pieces of the given sizes, each piece of its own letter.
class PiecesOfSizes final : public FileContents {
  public:
    explicit PiecesOfSizes(std::vector<std::size_t> sizes) : sizes_(std::move(sizes)) {
        for (std::size_t i = 0; i < sizes_.size(); ++i) {
            bytes_ += std::string(sizes_[i], static_cast<char>('a' + i % 26));
        }
    }

    std::size_t size() const override { return bytes_.size(); }
    void write(const Piece& onPiece) const override {
        std::size_t at = 0;
        for (const std::size_t size : sizes_) {
            onPiece(std::string_view(bytes_).substr(at, size));
            at += size;
        }
    }

    std::string bytes_;

  private:
    std::vector<std::size_t> sizes_;
};

TEST(FileContents, BlocksHoldEveryByteInOrderAndAllButTheLastAreFull) {
    constexpr std::size_t block = FileContents::kBlockSize;
    const std::vector<std::vector<std::size_t>> cases = {
        {},
        {0, 0},
        {5},
        {1, block - 1, 1},
        {block},
        {3, 2 * block + 7, 0, 4},
        {block - 1, block + 1, block / 2, block / 2, 9},
        std::vector<std::size_t>(3 * block / 40 + 1, 40),
    };
    for (const auto& sizes : cases) {
        SCOPED_TRACE(::testing::PrintToString(sizes));
        const PiecesOfSizes contents(sizes);
        std::string written;
        std::vector<std::size_t> blocks;
        contents.writeInBlocks([&](std::string_view piece) {
            written += piece;
            blocks.push_back(piece.size());
        });

        EXPECT_TRUE(written == contents.bytes_);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_GT(blocks[i], 0u);
            if (i + 1 < blocks.size()) {
                EXPECT_GE(blocks[i], block) << "block " << i;
            }
        }
    }
}

}  // namespace
}  // namespace tarvoline::test
