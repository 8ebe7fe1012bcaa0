# The library map: every library of src/ and the project libraries it may link directly, in the
# order of the guide's library map (docs/GUIDE.md), whose column "may use" names the same links
# (the test docs_library_map compares them). Configuring checks every library and program of
# src/ against it (cmake/check_library_map.cmake, which reads it by cmake/library_map_read.cmake).
# In a row, <name> stands for a device's name: the program tavernolisk_<name> links the main
# program and its device.
set(TAV_LIBRARY_MAP
  "gral:"
  "math: gral"
  "devapi: gral"
  "plot: devapi math gral"
  "devps: devapi math gral"
  "devqz: devapi gral"
  "curve: gral"
  "stereo: curve plot math gral"
  "main: stereo curve plot math gral devapi"
  "tavernolisk_<name>: main dev<name>")
