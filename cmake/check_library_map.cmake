# tav_check_library_map(): called once every target exists. Fails configuring when a library or
# program made under src/ (a project target) has no row in the library map
# (cmake/library_map.cmake) or links a project target directly (LINK_LIBRARIES,
# INTERFACE_LINK_LIBRARIES) that its row does not allow, and when a header of a library includes
# a header of another library that the first does not pass on (link PUBLIC, itself or through
# what it passes on): a source of a third library that includes the header would not compile.
# Links to anything else (Cairo, X11) are not the map's.

include(${CMAKE_CURRENT_LIST_DIR}/library_map.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/library_map_read.cmake)

# tav_targets_below(dir out): the targets made in folder dir and its subfolders, appended to the
# variable out.
function(tav_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tav_targets_below(${sub} targets)
  endforeach()
  set(${out} ${${out}} ${targets} PARENT_SCOPE)
endfunction()

# tav_project_links(target project out props...): the targets of the list project that target
# links directly, in its properties props; a link written in a generator expression counts by the
# name it ends with ($<LINK_ONLY:gral> is gral).
function(tav_project_links target project out)
  set(found "")
  foreach(prop IN LISTS ARGN)
    get_target_property(items ${target} ${prop})
    foreach(item IN LISTS items)
      string(REGEX REPLACE "^\\$<.*:([^:>]+)>+$" "\\1" item "${item}")
      if(item IN_LIST project)
        list(APPEND found ${item})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(tav_check_library_map)
  file(RELATIVE_PATH table ${CMAKE_SOURCE_DIR}
       ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/library_map.cmake)
  set(project "")
  get_property(subdirs DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(dir IN LISTS subdirs)
    if(dir MATCHES "^${CMAKE_SOURCE_DIR}/src/")
      tav_targets_below(${dir} project)
    endif()
  endforeach()

  set(faults "")
  foreach(target IN LISTS project)
    get_target_property(folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
    tav_library_map_links(${target} allowed)
    if(allowed STREQUAL "NOTFOUND")
      string(CONCAT f "${target} (made in ${folder}/) has no row in the library map ${table}: "
             "give it the project libraries it may link, in the guide's library map "
             "(docs/GUIDE.md) too")
      list(APPEND faults "${f}")
      continue()
    endif()
    tav_project_links(${target} "${project}" links LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(NOT link IN_LIST allowed)
        list(JOIN allowed ", " may)
        if(may STREQUAL "")
          set(may "no project library")
        endif()
        string(CONCAT f "${target} links ${link} (${folder}/CMakeLists.txt), which the library "
               "map ${table} does not allow: ${target} may link ${may}")
        list(APPEND faults "${f}")
      endif()
    endforeach()
  endforeach()

  # The header rule: what each library passes on, itself included, and the library of each
  # header under src/ (the folder it lies in).
  foreach(target IN LISTS project)
    set(passed_${target} ${target})
    set(pending ${target})
    while(pending)
      list(POP_FRONT pending t)
      get_target_property(items ${t} INTERFACE_LINK_LIBRARIES)
      foreach(item IN LISTS items)
        if(item IN_LIST project AND NOT item IN_LIST passed_${target})
          list(APPEND passed_${target} ${item})
          list(APPEND pending ${item})
        endif()
      endforeach()
    endwhile()
  endforeach()
  file(GLOB_RECURSE headers RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*.h)
  foreach(h IN LISTS headers)
    get_filename_component(name ${h} NAME)
    string(REGEX REPLACE "/.*" "" owner_${name} ${h})
  endforeach()
  foreach(h IN LISTS headers)
    string(REGEX REPLACE "/.*" "" lib ${h})
    if(NOT lib IN_LIST project)
      continue()  # a library not built here
    endif()
    file(STRINGS ${CMAKE_SOURCE_DIR}/src/${h} includes
         REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*[\">]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*).*$" "\\1" included "${line}")
      get_filename_component(included ${included} NAME)
      set(owner "${owner_${included}}")
      if(owner AND NOT owner IN_LIST passed_${lib})
        string(CONCAT f "src/${h} includes ${included} of ${owner}, which ${lib} does not pass "
               "on: link ${owner} PUBLIC in src/${lib}/CMakeLists.txt (if ${table} allows it), "
               "or include ${included} in the sources of ${lib} only")
        list(APPEND faults "${f}")
      endif()
    endforeach()
  endforeach()

  if(faults)
    foreach(f IN LISTS faults)
      message("${f}")
    endforeach()
    message(FATAL_ERROR "The links of src/ do not keep the library map ${table} (above).")
  endif()
endfunction()
