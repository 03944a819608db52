#include "services/Catalogue.h"

#include <cstddef>

#include "services/UserLanguages.h"

namespace tarvoline {

namespace {

template <std::size_t LanguageCount>
struct CatalogueEntry {
    std::string_view layer;
    std::string_view id;
    std::string_view texts[LanguageCount];
};

#include "CatalogueTable.inc"

// The first language the user asks for that has a catalogue; else the program's own, the first.
std::size_t ChooseLanguage(const std::vector<std::string>& wanted) {
    for (const std::string& language : wanted) {
        for (std::size_t column = 0; column < kLanguageCount; ++column) {
            if (kLanguages[column] == language) {
                return column;
            }
        }
    }
    return 0;
}

// Asked once per copy of the core, when the first text is shown: the answer cannot change.
std::size_t LanguageColumn() {
    static const std::size_t column = ChooseLanguage(UserLanguages());
    return column;
}

}  // namespace

std::string_view CatalogueText(std::string_view layer, std::string_view id) {
    const std::size_t column = LanguageColumn();
    for (const auto& entry : kEntries) {
        if (entry.id == id && entry.layer == layer) {
            return entry.texts[column];
        }
    }
    // A text no catalogue holds shows its id, so that the missing entry is plain to see.
    return id;
}

std::string CatalogueText(std::string_view layer, std::string_view id,
                          std::initializer_list<std::string_view> arguments) {
    const std::string_view text = CatalogueText(layer, id);
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t number = at + 2 < text.size() && text[at] == '{' && text[at + 2] == '}'
                                       ? static_cast<std::size_t>(text[at + 1] - '0')
                                       : arguments.size();
        if (number < arguments.size()) {
            filled += arguments.begin()[number];
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

std::string_view CatalogueLanguage() {
    return kLanguages[LanguageColumn()];
}

}  // namespace tarvoline
