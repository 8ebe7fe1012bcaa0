# The fixture's library map: a row the guide agrees with, one it links otherwise, one of no
# folder, one the guide does not list, and a program's.
set(TAV_LIBRARY_MAP
  "base:"
  "mid: base"
  "top: mid base"
  "gone: base"
  "unlisted: base"
  "prog_<name>: top dev<name>")
