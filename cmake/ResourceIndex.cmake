# Writes the resource index the game finds everything through (platform/ResourceIndex): one line per
# file under the hand-authored resources and the generated art, "ROOT<TAB>PATH", sorted by path; a
# file under resources/ replaces the generated one at the same path. Layout grids are left out: the
# art generator turns them into pictures and the game never reads them.
#   cmake -DRESOURCES=dir -DGENERATED=dir -DOUT=file -P ResourceIndex.cmake
foreach(var RESOURCES GENERATED OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ResourceIndex.cmake needs -D${var}=...")
  endif()
endforeach()

file(GLOB_RECURSE res LIST_DIRECTORIES false RELATIVE ${RESOURCES} ${RESOURCES}/*)
file(GLOB_RECURSE gen LIST_DIRECTORIES false RELATIVE ${GENERATED} ${GENERATED}/*)
list(FILTER res EXCLUDE REGEX "(^|/)\\.|\\.grid$")
list(FILTER gen EXCLUDE REGEX "(^|/)\\.|^index\\.txt$")
if(res)
  list(REMOVE_ITEM gen ${res})
endif()

# Sorted as "PATH<TAB>ROOT": the tab sorts below every character of a name, so this is path order.
set(lines)
foreach(p ${res})
  list(APPEND lines "${p}\tresources")
endforeach()
foreach(p ${gen})
  list(APPEND lines "${p}\tgenerated")
endforeach()
list(SORT lines)
set(text "# Stonecrawl resource index: ROOT<TAB>PATH, sorted by path\n")
foreach(line ${lines})
  string(REGEX REPLACE "^(.*)\t([a-z]+)$" "\\2\t\\1" line "${line}")
  string(APPEND text "${line}\n")
endforeach()
# Written aside and moved, so a reader never sees half an index.
file(WRITE ${OUT}.tmp "${text}")
file(RENAME ${OUT}.tmp ${OUT})
