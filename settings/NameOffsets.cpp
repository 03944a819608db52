#include "settings/NameOffsets.h"

namespace tarvoline {

void NameOffsets::add(std::uint32_t nameHash, std::size_t offset) {
    entries_.push_back(std::uint64_t{nameHash} << 32 | static_cast<std::uint32_t>(offset));
}

void NameOffsets::seal() {
    // Hash first, then offset: one integer order, total since offsets are unique, and a sort
    // that needs no room of its own.
    std::sort(entries_.begin(), entries_.end());
    sealed_ = entries_.size();
}

}  // namespace tarvoline
