# The Windows installers' texts from the catalogues' "installer" entries, at package time:
#
#   cmake -DCATALOGUES=po -DNSIS=texts.nsh -DTABLE=texts.tsv -P cmake/InstallerTexts.cmake
#
# NSIS: an include that loads the setup program's languages, the program's own (Japanese)
# first, which NSIS takes for a user whose language it has none of, and gives each text in each
# as a LangString named by its id, "verb.background" as VerbBackground. TABLE: one line per
# language and text, "language<TAB>id<TAB>text", for the MSI.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueRead.cmake)

# NSIS's name for each language that has a catalogue.
set(nsis_ja Japanese)
set(nsis_en English)

# The text of a field as the .po writes it, plain; fields of more pieces, and escapes other than
# a quote's, are not needed here.
function(plain_text field result)
    string(REGEX REPLACE "^\"|\"$" "" text "${field}")
    string(REPLACE "\\\"" "\"" text "${text}")
    if(text MATCHES "\\\\|\" \"|\t")
        message(FATAL_ERROR "${field}: not a text an installer can take as it stands")
    endif()
    catalogue_restore(text)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Every catalogue's language, the program's own first.
get_filename_component(CATALOGUES ${CATALOGUES} ABSOLUTE)
file(GLOB catalogues RELATIVE ${CATALOGUES} ${CATALOGUES}/*.po)
list(TRANSFORM catalogues REPLACE "[.]po$" "")
list(REMOVE_ITEM catalogues ja)
list(SORT catalogues)
set(languages ja ${catalogues})
set(nsh "; Made from the catalogues by cmake/InstallerTexts.cmake: edit those, not this.\n")
set(table "")
foreach(language IN LISTS languages)
    if(NOT DEFINED nsis_${language})
        message(FATAL_ERROR "no NSIS language for ${language}.po")
    endif()
    string(APPEND nsh
        "LoadLanguageFile \"\${NSISDIR}\\Contrib\\Language files\\${nsis_${language}}.nlf\"\n")
endforeach()
foreach(language IN LISTS languages)
    catalogue_read(${CATALOGUES}/${language}.po ${language})
    foreach(key IN LISTS keys_${language})
        if(NOT context_${key} STREQUAL "\"installer\"")
            continue()
        endif()
        plain_text("${id_${key}}" id)
        plain_text("${text_${language}_${key}}" text)
        string(TOUPPER "${nsis_${language}}" nsis_language)
        # "verb.background" as VerbBackground.
        string(REPLACE "." ";" words "${id}")
        set(name "")
        foreach(word IN LISTS words)
            string(SUBSTRING "${word}" 0 1 first)
            string(SUBSTRING "${word}" 1 -1 rest)
            string(TOUPPER "${first}" first)
            string(APPEND name "${first}${rest}")
        endforeach()
        # In NSIS's strings "$" starts a variable and "$\"" is a quote.
        string(REPLACE "$" "$$" nsis_text "${text}")
        string(REPLACE "\"" "$\\\"" nsis_text "${nsis_text}")
        string(APPEND nsh "LangString ${name} \${LANG_${nsis_language}} \"${nsis_text}\"\n")
        string(APPEND table "${language}\t${id}\t${text}\n")
    endforeach()
endforeach()
file(WRITE ${NSIS} "${nsh}")
file(WRITE ${TABLE} "${table}")
