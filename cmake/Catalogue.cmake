# Turns the catalogues, one gettext .po file per language, into one C++ table, so that the
# program needs no file at run time and reads no catalogue until it shows a text.
#
#   cmake -DOUTPUT=table.inc -DCATALOGUES="po/ja.po;po/en.po" -P cmake/Catalogue.cmake
#
# A language is named by its file ("ja.po"); the first file is the program's own language. An
# entry is named by its msgctxt (the layer that shows the text) and its msgid; every file must
# hold every entry of the first, and no other. An entry without a msgctxt is no text of the
# program's but the desktop entry's, which msgfmt --desktop translates by its English words. The strings are copied as the .po writes them:
# its escapes are C's, so each is a C++ literal as it stands.

cmake_minimum_required(VERSION 3.25)

# Reads one catalogue: each entry's context, id and text under a key made of its context and
# id, and the keys in the file's order. A field is its quoted pieces joined by spaces.
function(catalogue_read file language)
    file(READ "${file}" content)
    # Each line becomes one element of a list: what a list would read as its own is set aside.
    string(REPLACE ";" "@semicolon@" content "${content}")
    string(REPLACE "[" "@open@" content "${content}")
    string(REPLACE "]" "@close@" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(field "")
    set(context "")
    set(id "")
    set(text "")
    set(keys "")
    set(lines_read 0)
    # A trailing empty line ends the last entry as a blank line does.
    list(APPEND lines "")
    foreach(line IN LISTS lines)
        math(EXPR lines_read "${lines_read} + 1")
        if(line MATCHES "^(msgctxt|msgid|msgstr) (\".*\")$")
            set(field ${CMAKE_MATCH_1})
            set(${field} "${CMAKE_MATCH_2}")
        elseif(line MATCHES "^\".*\"$" AND field)
            string(APPEND ${field} " ${line}")
        elseif(line STREQUAL "" OR line MATCHES "^#")
            # An entry without a context is the desktop entry's (msgfmt --desktop).
            if(DEFINED msgid AND DEFINED msgctxt)
                if(NOT DEFINED msgstr OR msgstr STREQUAL "\"\"")
                    message(FATAL_ERROR "${file}:${lines_read}: ${msgid} has no text")
                endif()
                string(MD5 key "${msgctxt} ${msgid}")
                if(key IN_LIST keys)
                    message(FATAL_ERROR "${file}:${lines_read}: ${msgctxt} ${msgid} is twice")
                endif()
                list(APPEND keys ${key})
                set(context_${key} "${msgctxt}" PARENT_SCOPE)
                set(id_${key} "${msgid}" PARENT_SCOPE)
                set(text_${language}_${key} "${msgstr}" PARENT_SCOPE)
            endif()
            unset(msgctxt)
            unset(msgid)
            unset(msgstr)
            set(field "")
        else()
            message(FATAL_ERROR "${file}:${lines_read}: not understood: ${line}")
        endif()
    endforeach()
    set(keys_${language} ${keys} PARENT_SCOPE)
endfunction()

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
string(REPLACE "@semicolon@" ";" out "${out}")
string(REPLACE "@open@" "[" out "${out}")
string(REPLACE "@close@" "]" out "${out}")
# Written only when it changed, so that an unchanged catalogue rebuilds nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${out}" @ONLY)
