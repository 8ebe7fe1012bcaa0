# cmake -DSOURCE=<tree> -DWORK=<folder> -DFAULT=<fault> -DGENERATOR=<generator> -DCXX=<compiler>
#       -P plant.cmake
# Copies the build files and src/ of <tree> into <folder>, plants one fault in the copy and
# configures it (without tests and the window device), printing what configuring says. Fails
# when configuring succeeds with a fault planted, or fails without one. The faults:
#   none             nothing planted
#   forbidden_link   math links plot, which the library map does not allow
#   no_row           a library extra that the library map has no row for
#   static_device    a device devfoo that is a static library, not an object library
#   header_passed    a header of plot includes plotrec.h of devapi, which plot links PRIVATE

cmake_minimum_required(VERSION 3.24)

set(tree "${WORK}/tree")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${tree}")
file(COPY "${SOURCE}/CMakeLists.txt" "${SOURCE}/cmake" "${SOURCE}/src" DESTINATION "${tree}")

if(FAULT STREQUAL "forbidden_link")
    file(APPEND "${tree}/src/math/CMakeLists.txt" "target_link_libraries(math PRIVATE plot)\n")
elseif(FAULT STREQUAL "no_row")
    file(WRITE "${tree}/src/extra/CMakeLists.txt"
         "add_library(extra INTERFACE)\ntarget_link_libraries(extra INTERFACE gral)\n")
elseif(FAULT STREQUAL "static_device")
    file(WRITE "${tree}/src/devfoo/foo.cpp" "")
    file(WRITE "${tree}/src/devfoo/CMakeLists.txt"
         "add_library(devfoo STATIC foo.cpp)\ntarget_link_libraries(devfoo PUBLIC devapi gral)\n")
elseif(FAULT STREQUAL "header_passed")
    file(APPEND "${tree}/src/plot/plotcore.h" "#include \"plotrec.h\"\n")
elseif(NOT FAULT STREQUAL "none")
    message(FATAL_ERROR "no fault ${FAULT} to plant")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${tree}/build" -G "${GENERATOR}"
                        "-DCMAKE_CXX_COMPILER=${CXX}" -DTAV_TESTS=OFF -DTAV_WINDOW=OFF
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(failed AND FAULT STREQUAL "none")
    message(FATAL_ERROR "the copy of the tree does not configure")
elseif(NOT failed AND NOT FAULT STREQUAL "none")
    message(FATAL_ERROR "the copy of the tree configures with the fault ${FAULT} planted")
endif()
