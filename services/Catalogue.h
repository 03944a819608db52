#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/Failure.h"

namespace tarvoline {

// Every text the program shows, in the user's language (services/UserLanguages.h): Japanese, the
// program's own language, unless the user asks for a language that has a catalogue of its own
// (po/*.po, built into the program). A text is named by the layer that shows it and an id of
// that layer's own, as in its catalogue's msgctxt and msgid.
std::string_view CatalogueText(std::string_view layer, std::string_view id);
// The text with each "{0}", "{1}", ... replaced by the argument of that number.
std::string CatalogueText(std::string_view layer, std::string_view id,
                          std::initializer_list<std::string_view> arguments);
// The same for a layer whose texts fall back on another language than the program's own when no
// catalogue speaks the user's: the command line, whose English scripts read.
std::string_view CatalogueTextOr(std::string_view fallback, std::string_view layer,
                                 std::string_view id);
std::string CatalogueTextOr(std::string_view fallback, std::string_view layer, std::string_view id,
                            std::initializer_list<std::string_view> arguments);
// The text in every language that has a catalogue, the program's own first: for what is to be
// recognised whichever language wrote it.
std::vector<std::string_view> CatalogueTextInEveryLanguage(std::string_view layer,
                                                           std::string_view id);
// An entry a failure carries (base/Failure.h), filled.
std::string CatalogueText(const CataloguedText& entry);
std::string CatalogueTextOr(std::string_view fallback, const CataloguedText& entry);
// The language the texts are in, as its catalogue is named: "ja", "en".
std::string_view CatalogueLanguage();

}  // namespace tarvoline
