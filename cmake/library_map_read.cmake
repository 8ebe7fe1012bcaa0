# The rows of the library map TAV_LIBRARY_MAP (cmake/library_map.cmake), each "name: links...".

# tav_library_map_rows(out): the first column of the map, row by row.
function(tav_library_map_rows out)
  set(names "")
  foreach(row IN LISTS TAV_LIBRARY_MAP)
    string(REGEX REPLACE ":.*" "" name "${row}")
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# tav_library_map_links(name out): the project libraries that name may link, from its row (a
# program tavernolisk_ps by the row tavernolisk_<name>); out is NOTFOUND when no row is name's.
function(tav_library_map_links name out)
  foreach(row IN LISTS TAV_LIBRARY_MAP)
    string(REGEX MATCH "^([^:]+):(.*)$" _ "${row}")
    set(key "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[^ ]+" links "${CMAKE_MATCH_2}")
    string(REPLACE "<name>" "(.+)" pattern "${key}")
    if(name MATCHES "^${pattern}$")
      list(TRANSFORM links REPLACE "<name>" "${CMAKE_MATCH_1}")
      set(${out} "${links}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} NOTFOUND PARENT_SCOPE)
endfunction()
