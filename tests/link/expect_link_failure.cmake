# cmake -DBUILD_DIR=dir -DTARGET=target -DKIND=twice|undefined -DSYMBOLS=a,b,...
#       -P expect_link_failure.cmake
# Passes when building the target fails and the linker reports each symbol as defined twice
# (KIND twice) or as not defined (KIND undefined), in the wording of GNU ld, gold or lld.
if(KIND STREQUAL "twice")
  set(report "(multiple definition of [`']|duplicate symbol: )")
elseif(KIND STREQUAL "undefined")
  set(report "(undefined reference to [`']|undefined symbol: )")
else()
  message(FATAL_ERROR "KIND must be twice or undefined, not '${KIND}'")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(status EQUAL 0)
  message(FATAL_ERROR "${TARGET} linked, but it must not:\n${log}")
endif()
string(REPLACE "," ";" SYMBOLS "${SYMBOLS}")
foreach(symbol IN LISTS SYMBOLS)
  if(NOT log MATCHES "${report}${symbol}\\(")
    message(FATAL_ERROR "${TARGET} failed without the linker reporting ${symbol} ${KIND}:\n${log}")
  endif()
endforeach()
message(STATUS "${TARGET} refused by the linker as expected")
