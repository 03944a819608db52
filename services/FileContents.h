#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace tarvoline {

// A file's new contents, handed out piece after piece, so that a large file can be written
// without a whole copy of it in memory. Every call hands out the same bytes, size() of them.
class FileContents {
  public:
    using Piece = std::function<void(std::string_view)>;

    // Enough to make each write worth its system call, small beside any file it is used for.
    static constexpr std::size_t kBlockSize = 64 * 1024;

    virtual ~FileContents() = default;

    virtual std::size_t size() const = 0;
    // Calls onPiece with every byte, in order, in pieces of any size, empty ones too.
    virtual void write(const Piece& onPiece) const = 0;

    // The same bytes in blocks of at least kBlockSize, but for the last: small pieces are
    // gathered into a block, and what a large piece holds beyond it is handed on as it is.
    void writeInBlocks(const Piece& onBlock) const;
};

// Contents held whole in memory.
class WholeContents final : public FileContents {
  public:
    explicit WholeContents(std::string_view bytes) : bytes_(bytes) {}

    std::size_t size() const override { return bytes_.size(); }
    void write(const Piece& onPiece) const override { onPiece(bytes_); }

  private:
    std::string_view bytes_;
};

}  // namespace tarvoline
