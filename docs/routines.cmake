# Writes docs/ROUTINES.md, the index of every routine declared in a header under src/: its name,
# its header and the comment that describes it.
#
#   cmake -P docs/routines.cmake                 regenerate docs/ROUTINES.md (from the source folder)
#   cmake -DCHECK=<file> -P docs/routines.cmake  write the index to <file> and fail when
#                                                docs/ROUTINES.md differs from it (the test run)
#   -DROOT=<folder>                              with either: the tree <folder> (a fixture)
#
# A routine is a declaration or inline definition that starts in the first column of a header
# and has an argument list. Its description is the comment after it on the same line or, failing
# that, the block of // lines just above it; consecutive declarations under one block share it.
# Members of records and anything inside a body or an indented block are not routines. A routine
# without a description fails the script, naming it.

cmake_minimum_required(VERSION 3.24)

if(DEFINED ROOT)
    get_filename_component(root "${ROOT}" ABSOLUTE)
else()
    get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
set(committed "${root}/docs/ROUTINES.md")
# The sections: the libraries in the order of the library map, then every other folder of src/
# by name.
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/library_map.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/library_map_read.cmake")
tav_library_map_rows(first_libraries)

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
            set_property(GLOBAL APPEND PROPERTY undescribed "${rel}: ${name}")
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
# Every header under src/, grouped by the library folder it lies in (headers in its subfolders
# included) and sorted by path within it.
file(GLOB_RECURSE all_headers RELATIVE "${root}/src" "${root}/src/*.h")
list(SORT all_headers)
# The library of a header: the first folder of its path under src/ ("src" directly in src/).
function(library_of header out)
    string(REGEX REPLACE "/.*" "" lib "${header}")
    if(lib STREQUAL header)
        set(lib "src")
    endif()
    set(${out} "${lib}" PARENT_SCOPE)
endfunction()
set(libraries "")
foreach(h IN LISTS all_headers)
    library_of("${h}" lib)
    list(APPEND libraries "${lib}")
endforeach()
list(REMOVE_DUPLICATES libraries)
set(ordered "")
foreach(lib IN LISTS first_libraries)
    if(lib IN_LIST libraries)
        list(APPEND ordered "${lib}")
    endif()
endforeach()
foreach(lib IN LISTS libraries)
    if(NOT lib IN_LIST ordered)
        list(APPEND ordered "${lib}")
    endif()
endforeach()
foreach(lib IN LISTS ordered)
    set(rows "")
    foreach(h IN LISTS all_headers)
        library_of("${h}" in)
        if(in STREQUAL lib)
            index_header("${root}/src/${h}" rows)
        endif()
    endforeach()
    string(APPEND md "\n## ${lib}\n\n| routine | header | description |\n|---|---|---|\n${rows}")
endforeach()

get_property(undescribed GLOBAL PROPERTY undescribed)
if(undescribed)
    foreach(u IN LISTS undescribed)
        message("${u} has no description")
    endforeach()
    message(FATAL_ERROR "Routines without a description (above): give each its comment, a block "
            "of // lines just above it or a // comment after it on its line, then regenerate "
            "the index.")
endif()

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
