# Writes docs/ROUTINES.md, the index of every routine declared in a header under src/: its name,
# its header and the comment that describes it.
#
#   cmake -P docs/routines.cmake                 regenerate docs/ROUTINES.md (from the source folder)
#   cmake -DCHECK=<file> -P docs/routines.cmake  write the index to <file> and fail when
#                                                docs/ROUTINES.md differs from it (the test run)
#
# A routine is a declaration or inline definition that starts in the first column of a header
# and has an argument list. Its description is the comment after it on the same line or, failing
# that, the block of // lines just above it; consecutive declarations under one block share it.
# Members of records and anything inside a body or an indented block are not routines.

cmake_minimum_required(VERSION 3.24)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(committed "${root}/docs/ROUTINES.md")
set(libraries gral math devapi plot devps devqz curve stereo main)

# Markdown of one header's routines, appended to the variable named by out.
function(index_header path out)
    file(READ "${path}" content)
    # Keep list separators and escapes out of the lines: they come back when a line is written.
    string(REPLACE "\\" "@BS@" content "${content}")
    string(REPLACE ";" "@SC@" content "${content}")
    string(REPLACE "[" "@LB@" content "${content}")
    string(REPLACE "]" "@RB@" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    file(RELATIVE_PATH rel "${root}" "${path}")

    set(block "")
    set(in_block FALSE)
    set(seen "")
    set(found "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^//(.*)$")
            string(STRIP "${CMAKE_MATCH_1}" text)
            if(in_block)
                string(APPEND block " ${text}")
            else()
                set(block "${text}")
                set(in_block TRUE)
            endif()
            continue()
        endif()
        set(in_block FALSE)
        if(line MATCHES "^[ \t]" )
            continue()  # continuation of a declaration, a body or a record member
        endif()
        if(line MATCHES "^template[ ]*<")
            continue()  # the declaration follows on the next line
        endif()
        if(NOT line MATCHES "^[A-Za-z_@]")
            if(NOT line MATCHES "^[}]")
                set(block "")  # a blank line or a directive ends the block
            endif()
            continue()
        endif()
        if(line MATCHES "^(struct|enum|namespace|using|typedef|class|union)[ ]")
            continue()  # a record: a routine right after it shares the block above it
        endif()
        set(trailing "")
        string(FIND "${line}" "//" slashes)
        if(slashes GREATER 0)
            math(EXPR after "${slashes} + 2")
            string(SUBSTRING "${line}" ${after} -1 trailing)
            string(STRIP "${trailing}" trailing)
            string(SUBSTRING "${line}" 0 ${slashes} line)
        endif()
        string(FIND "${line}" "(" paren)
        if(paren LESS 0)
            continue()  # a constant or variable
        endif()
        string(SUBSTRING "${line}" 0 ${paren} head)
        if(NOT head MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ ]*$")
            continue()
        endif()
        set(name "${CMAKE_MATCH_1}")
        if(name IN_LIST seen)
            continue()  # an overload: the first declaration speaks for the name
        endif()
        list(APPEND seen "${name}")
        set(descr "${block}")
        if(NOT trailing STREQUAL "")
            set(descr "${trailing}")
        endif()
        if(descr STREQUAL "")
            set(descr "(no description)")
        endif()
        string(REPLACE "|" "\\|" descr "${descr}")
        string(APPEND found "| `${name}` | ${rel} | ${descr} |\n")
    endforeach()
    string(REPLACE "@BS@" "\\" found "${found}")
    string(REPLACE "@SC@" ";" found "${found}")
    string(REPLACE "@LB@" "[" found "${found}")
    string(REPLACE "@RB@" "]" found "${found}")
    set(${out} "${${out}}${found}" PARENT_SCOPE)
endfunction()

set(md "# Routine index\n\n")
string(APPEND md "Every routine declared in a header under `src/`, library by library, with the comment that\n")
string(APPEND md "describes it in its header. Generated from the headers; do not edit by hand. After adding or\n")
string(APPEND md "changing a routine in a header, regenerate it from the source folder with\n\n")
string(APPEND md "    cmake -P docs/routines.cmake\n\n")
string(APPEND md "The test `docs_routine_index` fails while this file is out of date.\n")
foreach(lib IN LISTS libraries)
    file(GLOB headers "${root}/src/${lib}/*.h")
    if(NOT headers)
        continue()
    endif()
    list(SORT headers)
    set(rows "")
    foreach(h IN LISTS headers)
        index_header("${h}" rows)
    endforeach()
    string(APPEND md "\n## ${lib}\n\n| routine | header | description |\n|---|---|---|\n${rows}")
endforeach()

if(DEFINED CHECK)
    file(WRITE "${CHECK}" "${md}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${committed}" "${CHECK}"
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "docs/ROUTINES.md is out of date with the headers under src/ "
                "(the current index is in ${CHECK}). Regenerate it from the source folder with\n"
                "    cmake -P docs/routines.cmake\nand commit it.")
    endif()
else()
    file(WRITE "${committed}" "${md}")
    message(STATUS "wrote ${committed}")
endif()
