# Fails when a file includes a header of a higher layer.
#   cmake -DROOT=<source folder> -P tools/CheckLayerIncludes.cmake
# The layers, lowest first; a file may include its own layer and those before it. Tests in
# tests/<layer>/ count as their layer. Layers without a folder yet are simply empty.
set(layers engine host app content state actors campaign units battle shop desktop)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayerIncludes: pass -DROOT=<source folder>")
endif()

set(violations "")
set(checked 0)
foreach(layer IN LISTS layers)
  list(FIND layers ${layer} rank)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp ${ROOT}/tests/${layer}/*.h ${ROOT}/tests/${layer}/*.cpp)
  foreach(path IN LISTS files)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "^tests/" "" target "${header}")
      string(REGEX MATCH "^[^/]+" top "${target}")
      list(FIND layers "${top}" targetRank)
      if(targetRank GREATER rank)
        file(RELATIVE_PATH shown ${ROOT} ${path})
        list(APPEND violations "${shown} (${layer}) includes ${header} (${top})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes that go up a layer:\n  ${text}")
endif()
message(STATUS "CheckLayerIncludes: ${checked} files, no include goes up a layer")
