# Turns the catalogues, one gettext .po file per language, into one C++ table, so that the
# program needs no file at run time and reads no catalogue until it shows a text.
#
#   cmake -DOUTPUT=table.inc -DCATALOGUES="po/ja.po;po/en.po" -P cmake/Catalogue.cmake
#
# A language is named by its file ("ja.po"); the first file is the program's own language. An
# entry is named by its msgctxt (the layer that shows the text) and its msgid; every file must
# hold every entry of the first, and no other (cmake/CatalogueRead.cmake). The strings are
# copied as the .po writes them: its escapes are C's, so each is a C++ literal as it stands.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/CatalogueRead.cmake)

set(languages "")
foreach(file IN LISTS CATALOGUES)
    get_filename_component(language "${file}" NAME_WE)
    list(APPEND languages ${language})
    catalogue_read("${file}" ${language})
endforeach()
list(GET languages 0 own)
list(LENGTH languages language_count)

set(out "// Made from the catalogues by cmake/Catalogue.cmake: edit those, not this.\n")
string(APPEND out "constexpr std::size_t kLanguageCount = ${language_count};\n")
string(APPEND out "constexpr std::string_view kLanguages[kLanguageCount] = {")
foreach(language IN LISTS languages)
    string(APPEND out "\"${language}\", ")
endforeach()
string(APPEND out "};\n")
string(APPEND out "constexpr CatalogueEntry<kLanguageCount> kEntries[] = {\n")
foreach(key IN LISTS keys_${own})
    string(APPEND out "    {${context_${key}}, ${id_${key}}, {")
    foreach(language IN LISTS languages)
        if(NOT DEFINED text_${language}_${key})
            message(FATAL_ERROR "${language}.po lacks ${context_${key}} ${id_${key}}")
        endif()
        string(APPEND out "${text_${language}_${key}}, ")
    endforeach()
    string(APPEND out "}},\n")
endforeach()
string(APPEND out "};\n")
foreach(language IN LISTS languages)
    foreach(key IN LISTS keys_${language})
        if(NOT key IN_LIST keys_${own})
            message(FATAL_ERROR "${language}.po holds ${context_${key}} ${id_${key}}, which ${own}.po does not")
        endif()
    endforeach()
endforeach()
catalogue_restore(out)
# Written only when it changed, so that an unchanged catalogue rebuilds nothing.
set(written "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" written)
endif()
if(NOT written STREQUAL out)
    file(WRITE "${OUTPUT}" "${out}")
endif()
