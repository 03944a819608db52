# Makes a key file (a desktop entry, a file manager's action) from its template in desktop/,
# in every language that po/LINGUAS names, from the catalogues' texts of one context:
#
#   cmake -DTEMPLATE=desktop/nemo/x.nemo_action.in -DOUTPUT=x.nemo_action -DCATALOGUES=po
#         -DCONTEXT=desktop/actions -DMSGFMT=/usr/bin/msgfmt -DKEYWORDS=Name,Comment
#         -P cmake/TranslatedKeyFile.cmake
#
# The template names each text by its id, "@name@"; the text in en.po, the language the key file
# itself speaks, takes its place. msgfmt --desktop then adds each key's translations, "Name[ja]",
# from catalogues that it reads by the English words (made here from the catalogues of
# po/LINGUAS), so a text is translated once for the program and the files alike. KEYWORDS are
# the keys translated. Each translation follows its key, as in a key file written by hand.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CatalogueRead.cmake)

# The text of a field as the .po writes it, as a plain value; a key file's own escapes would be
# needed for a backslash, which no text here has.
function(plain_text field result)
    string(REGEX REPLACE "^\"|\"$" "" text "${field}")
    string(REPLACE "\" \"" "" text "${text}")
    if(text MATCHES "\\\\")
        message(FATAL_ERROR "${field}: a backslash in a key file's text")
    endif()
    catalogue_restore(text)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

catalogue_read(${CATALOGUES}/en.po en)
file(STRINGS ${CATALOGUES}/LINGUAS linguas REGEX "^[^#]")

set(work ${OUTPUT}.catalogues)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
string(JOIN "\n" linguas_text ${linguas})
file(WRITE ${work}/LINGUAS "${linguas_text}\n")
foreach(language IN LISTS linguas)
    catalogue_read(${CATALOGUES}/${language}.po ${language})
    set(po "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n")
    foreach(key IN LISTS keys_en)
        if(context_${key} STREQUAL "\"${CONTEXT}\"")
            string(APPEND po "\nmsgid ${text_en_${key}}\nmsgstr ${text_${language}_${key}}\n")
        endif()
    endforeach()
    catalogue_restore(po)
    file(WRITE ${work}/${language}.po "${po}")
endforeach()

file(READ ${TEMPLATE} template)
string(REGEX MATCHALL "@[a-z.]+@" names "${template}")
list(REMOVE_DUPLICATES names)
foreach(name IN LISTS names)
    string(REGEX REPLACE "^@|@$" "" id "${name}")
    string(MD5 key "\"${CONTEXT}\" \"${id}\"")
    if(NOT DEFINED text_en_${key})
        message(FATAL_ERROR "${TEMPLATE}: en.po has no ${CONTEXT} ${id}")
    endif()
    plain_text("${text_en_${key}}" text)
    string(REPLACE "${name}" "${text}" template "${template}")
endforeach()
file(WRITE ${work}/template "${template}")

set(keyword_options "")
string(REPLACE "," ";" keywords "${KEYWORDS}")
foreach(keyword IN LISTS keywords)
    list(APPEND keyword_options --keyword=${keyword})
endforeach()
execute_process(COMMAND ${MSGFMT} --desktop ${keyword_options} --template=${work}/template
        -d ${work} -o ${work}/translated
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "msgfmt --desktop failed for ${TEMPLATE}")
endif()

# msgfmt writes the translations before their key: they are moved after it.
file(READ ${work}/translated translated)
catalogue_set_aside(translated)
string(REPLACE "\n" ";" lines "${translated}")
set(out "")
set(waiting "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9-]+)@open@[^=]*@close@=")
        set(translated_key ${CMAKE_MATCH_1})
        list(APPEND waiting "${line}")
    else()
        if(waiting AND NOT line MATCHES "^${translated_key}=")
            message(FATAL_ERROR "${TEMPLATE}: a translation without its key before: ${line}")
        endif()
        string(APPEND out "${line}\n")
        foreach(translation IN LISTS waiting)
            string(APPEND out "${translation}\n")
        endforeach()
        set(waiting "")
    endif()
endforeach()
# The last line's newline was the list's end.
string(REGEX REPLACE "\n$" "" out "${out}")
catalogue_restore(out)
file(WRITE ${OUTPUT} "${out}")
file(REMOVE_RECURSE ${work})
