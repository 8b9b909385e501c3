# Fails when a file of the core layer includes a ui header or Qt: core is built from the standard
# library alone. Run at configure time and as a test: cmake -DORVIX_LAYER_SRC=<src folder> -P check_layers.cmake
if(NOT ORVIX_LAYER_SRC)
  message(FATAL_ERROR "check_layers: pass -DORVIX_LAYER_SRC=<the src folder>")
endif()
file(GLOB_RECURSE core_files "${ORVIX_LAYER_SRC}/core/*.h" "${ORVIX_LAYER_SRC}/core/*.cpp")
set(offences "")
foreach(f IN LISTS core_files)
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](ui/|Q)")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH rel "${ORVIX_LAYER_SRC}" "${f}")
    string(STRIP "${line}" line)
    string(APPEND offences "\n  ${rel}: ${line}")
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "The core layer (src/core) may include only core headers and the standard "
                      "library; these lines reach the ui layer or Qt:${offences}")
endif()
