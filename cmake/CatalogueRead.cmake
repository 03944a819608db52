# Reads one gettext catalogue (po/*.po) for the scripts that make something of the catalogues.
#
# catalogue_read(file language) sets, in the caller's scope, for each entry with a msgctxt:
# context_<key>, id_<key> and text_<language>_<key>, each as the .po writes it (its quoted
# pieces joined by spaces), and keys_<language>, the keys in the file's order. The key is made
# of the context and the id. An entry without a msgctxt is the desktop entry's or the
# software-centre entry's (msgfmt --desktop, --xml translate them by their English words) and is
# left out.
#
# What a CMake list would read as its own stays set aside in the results: ";" as @semicolon@,
# "[" as @open@, "]" as @close@ (catalogue_set_aside; catalogue_restore puts them back).

# What a CMake list would read as its own, set aside in variable.
macro(catalogue_set_aside variable)
    string(REPLACE ";" "@semicolon@" ${variable} "${${variable}}")
    string(REPLACE "[" "@open@" ${variable} "${${variable}}")
    string(REPLACE "]" "@close@" ${variable} "${${variable}}")
endmacro()

function(catalogue_read file language)
    file(READ "${file}" content)
    # Each line becomes one element of a list: what a list would read as its own is set aside.
    catalogue_set_aside(content)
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

# The characters catalogue_read set aside, back in variable.
macro(catalogue_restore variable)
    string(REPLACE "@semicolon@" ";" ${variable} "${${variable}}")
    string(REPLACE "@open@" "[" ${variable} "${${variable}}")
    string(REPLACE "@close@" "]" ${variable} "${${variable}}")
endmacro()
