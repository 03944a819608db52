#include "settings/NameOffsets.h"

namespace tarvoline {

void NameOffsets::add(std::uint32_t nameHash, std::size_t offset) {
    entries_.push_back({nameHash, offset});
}

void NameOffsets::seal() {
    // Open addressing with linear probing, filled in the order of adding: places of one hash
    // lie along one probe sequence in that order. At most half the slots are taken.
    slotBits_ = 1;
    while ((std::size_t{1} << slotBits_) < entries_.size() * 2) {
        ++slotBits_;
    }
    slots_.assign(std::size_t{1} << slotBits_, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t slot = firstSlot(entries_[i].nameHash);
        while (slots_[slot] != 0) {
            slot = nextSlot(slot);
        }
        slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

std::size_t NameOffsets::firstSlot(std::uint32_t nameHash) const {
    // Fibonacci hashing spreads names that differ only in their last characters.
    return static_cast<std::uint32_t>(nameHash * 2654435769u) >> (32 - slotBits_);
}

}  // namespace tarvoline
