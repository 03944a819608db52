#include "settings/NameOffsets.h"

namespace tarvoline {

void NameOffsets::add(std::uint32_t nameHash, std::size_t offset) {
    entries_.push_back({nameHash, static_cast<std::uint32_t>(offset)});
}

void NameOffsets::seal() {
    // Offsets are unique, so the order is total and the sort needs no room of its own.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.nameHash != b.nameHash ? a.nameHash < b.nameHash : a.offset < b.offset;
    });
    entries_.shrink_to_fit();
    sealed_ = entries_.size();
}

}  // namespace tarvoline
