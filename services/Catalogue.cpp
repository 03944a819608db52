#include "services/Catalogue.h"

#include <cstddef>
#include <iterator>
#include <optional>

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

std::optional<std::size_t> ColumnOf(std::string_view language) {
    for (std::size_t column = 0; column < kLanguageCount; ++column) {
        if (kLanguages[column] == language) {
            return column;
        }
    }
    return std::nullopt;
}

// The first language the user asks for that has a catalogue; none when there is none.
std::optional<std::size_t> ChooseLanguage(const std::vector<std::string>& wanted) {
    for (const std::string& language : wanted) {
        if (const auto column = ColumnOf(language)) {
            return column;
        }
    }
    return std::nullopt;
}

// Asked once per copy of the core, when the first text is shown: the answer cannot change.
const std::optional<std::size_t>& WantedColumn() {
    static const std::optional<std::size_t> column = ChooseLanguage(UserLanguages());
    return column;
}

// The user's language, else the program's own, the first.
std::size_t LanguageColumn() {
    return WantedColumn().value_or(0);
}

std::string_view TextIn(std::size_t column, std::string_view layer, std::string_view id) {
    for (const auto& entry : kEntries) {
        if (entry.id == id && entry.layer == layer) {
            return entry.texts[column];
        }
    }
    // A text no catalogue holds shows its id, so that the missing entry is plain to see.
    return id;
}

template <typename Arguments>
std::string Filled(std::string_view text, const Arguments& arguments) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t number = at + 2 < text.size() && text[at] == '{' && text[at + 2] == '}'
                                       ? static_cast<std::size_t>(text[at + 1] - '0')
                                       : arguments.size();
        if (number < arguments.size()) {
            filled += std::data(arguments)[number];
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

}  // namespace

std::string_view CatalogueText(std::string_view layer, std::string_view id) {
    return TextIn(LanguageColumn(), layer, id);
}

std::string CatalogueText(std::string_view layer, std::string_view id,
                          std::initializer_list<std::string_view> arguments) {
    return Filled(CatalogueText(layer, id), arguments);
}

std::string_view CatalogueTextOr(std::string_view fallback, std::string_view layer,
                                 std::string_view id) {
    return TextIn(WantedColumn().value_or(ColumnOf(fallback).value_or(0)), layer, id);
}

std::string CatalogueTextOr(std::string_view fallback, std::string_view layer, std::string_view id,
                            std::initializer_list<std::string_view> arguments) {
    return Filled(CatalogueTextOr(fallback, layer, id), arguments);
}

std::vector<std::string_view> CatalogueTextInEveryLanguage(std::string_view layer,
                                                           std::string_view id) {
    std::vector<std::string_view> texts;
    for (std::size_t column = 0; column < kLanguageCount; ++column) {
        texts.push_back(TextIn(column, layer, id));
    }
    return texts;
}

std::string CatalogueText(const CataloguedText& entry) {
    return Filled(CatalogueText(entry.layer, entry.id), entry.arguments);
}

std::string CatalogueTextOr(std::string_view fallback, const CataloguedText& entry) {
    return Filled(CatalogueTextOr(fallback, entry.layer, entry.id), entry.arguments);
}

std::string_view CatalogueLanguage() {
    return kLanguages[LanguageColumn()];
}

}  // namespace tarvoline
