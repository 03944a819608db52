#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvoline {

// Places in a text by the hash of the name found there. Looking a hash up meets its places in
// the order they were added, so the first of several equal names is met first; adding and
// looking up cost the same however many places there are.
class NameOffsets final {
  public:
    // Places are added in the text's order; a look-up sees those added before the last seal.
    void add(std::uint32_t nameHash, std::size_t offset);
    void seal();

    // Calls onPlace(offset) for each place of the hash, in order, until it returns true.
    template <typename Visit>
    void visit(std::uint32_t nameHash, Visit onPlace) const {
        if (slots_.empty()) {
            return;
        }
        for (std::size_t slot = firstSlot(nameHash); slots_[slot] != 0; slot = nextSlot(slot)) {
            const Entry& entry = entries_[slots_[slot] - 1];
            if (entry.nameHash == nameHash && onPlace(entry.offset)) {
                return;
            }
        }
    }

  private:
    struct Entry {
        std::uint32_t nameHash;
        std::size_t offset;
    };

    std::size_t firstSlot(std::uint32_t nameHash) const;
    std::size_t nextSlot(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    std::vector<Entry> entries_;
    // Index + 1 into entries_, 0 for a free slot; 2 to the power of slotBits_ slots.
    std::vector<std::uint32_t> slots_;
    int slotBits_ = 0;
};

}  // namespace tarvoline
