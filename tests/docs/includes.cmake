# cmake -DROOT=<folder> -P includes.cmake
# Fails on an #include in a file under <folder>/src/ that reaches outside the library folder the
# file lies in (src/<library>/ and its subfolders): a quoted path that climbs out of it, as
# "../plot/attrset.h" from gral, an absolute path, or a <...> path with "..". A library sees
# another's headers only through the include folders of the libraries it links.

cmake_minimum_required(VERSION 3.24)

if(NOT DEFINED ROOT)
    message(FATAL_ERROR "ROOT (the folder holding src/) is not given")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/src/*.h" "${ROOT}/src/*.hpp"
     "${ROOT}/src/*.cpp" "${ROOT}/src/*.cc")
list(SORT files)

set(count 0)
foreach(file IN LISTS files)
    string(REGEX MATCH "^src/[^/]+/" library "${file}")
    get_filename_component(folder "${ROOT}/${file}" DIRECTORY)
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "include[ \t]*([\"<])([^\">]*)" _ "${line}")
        set(kind "${CMAKE_MATCH_1}")
        set(path "${CMAKE_MATCH_2}")
        set(outside FALSE)
        if(IS_ABSOLUTE "${path}" OR library STREQUAL "")
            set(outside TRUE)
        elseif(kind STREQUAL "<")
            # Found through an include folder, each of them one library's folder.
            if(path MATCHES "(^|/)\\.\\.(/|$)")
                set(outside TRUE)
            endif()
        else()
            set(resolved "${folder}/${path}")
            cmake_path(NORMAL_PATH resolved)
            string(FIND "${resolved}" "${ROOT}/${library}" at)
            if(NOT at EQUAL 0)
                set(outside TRUE)
            endif()
        endif()
        if(outside)
            string(STRIP "${line}" line)
            message("${file}: ${line} reaches outside ${library}")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
endforeach()
if(count GREATER 0)
    message(FATAL_ERROR "${count} include(s) reach outside their library: include the header by "
            "its name and link its library (target_link_libraries in the library's CMakeLists.txt)")
endif()
message(STATUS "every include under ${ROOT}/src stays within its library")
