#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvoline {

// Places in a text by the hash of the name found there. Looking a hash up meets its places in
// the order they were added, so the first of several equal names is met first. The places are
// kept sorted by hash and then by offset, so any number of equal names costs one sort to index
// and one binary search to look up, and the index is no larger than its places. Offsets are those
// of a settings text, far below 4 GiB (the store reads no file above 16 MiB).
class NameOffsets final {
  public:
    // Places are added in the text's order; a look-up sees those added before the last seal.
    void reserve(std::size_t count) { entries_.reserve(count); }
    void add(std::uint32_t nameHash, std::size_t offset);
    void seal();

    // Calls onPlace(offset) for each place of the hash, in order, until it returns true.
    template <typename Visit>
    void visit(std::uint32_t nameHash, Visit onPlace) const {
        const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(sealed_);
        for (auto entry = std::lower_bound(entries_.begin(), end, std::uint64_t{nameHash} << 32);
             entry != end && *entry >> 32 == nameHash; ++entry) {
            if (onPlace(static_cast<std::size_t>(*entry & 0xFFFFFFFFu))) {
                return;
            }
        }
    }

  private:
    // The name's hash in the high half, the offset in the low half.
    std::vector<std::uint64_t> entries_;
    std::size_t sealed_ = 0;
};

}  // namespace tarvoline
