# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCES=<folder> -P checklayers.cmake: fails, naming each file and line, when a file
# of a layer includes a header of a layer above it, or when a folder of <folder> has no place
# in the order below.
#
# The order of the layers, lowest first: a file may include headers of its own layer and of
# those with a smaller number. A feature (print; sync, say) gets a folder of its own between
# interop and ui, with the number 4: it may use interop and what is below, ui and the program
# may use it, and the layers below never know it. The command line (cli) is such a folder too.
set(layer_storage 1)
set(layer_lists 2)
set(layer_interop 3)
set(layer_print 4)
set(layer_cli 4)
set(layer_language 4)
set(layer_sync 4)
set(layer_ui 5)
set(layer_app 6)

get_filename_component(SOURCES "${SOURCES}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SOURCES}")
    message(FATAL_ERROR "No folder of sources at \"${SOURCES}\"")
endif()
file(GLOB folders RELATIVE "${SOURCES}" "${SOURCES}/*")
set(faults "")
foreach(folder ${folders})
    if(NOT IS_DIRECTORY "${SOURCES}/${folder}")
        continue()
    endif()
    if(NOT DEFINED layer_${folder})
        string(APPEND faults "\n  ${folder}/ has no place in the order of the layers "
                             "(tests/layers/checklayers.cmake)")
        continue()
    endif()
    set(own ${layer_${folder}})
    file(GLOB_RECURSE files RELATIVE "${SOURCES}" "${SOURCES}/${folder}/*.h"
         "${SOURCES}/${folder}/*.cpp")
    list(SORT files)
    foreach(file ${files})
        file(STRINGS "${SOURCES}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line ${lines})
            if(NOT line MATCHES "include[ \t]*[\"<]([A-Za-z0-9_]+)/")
                continue()
            endif()
            set(included ${CMAKE_MATCH_1})
            if(NOT DEFINED layer_${included} AND NOT IS_DIRECTORY "${SOURCES}/${included}")
                continue() # a header of a library, not of the program
            endif()
            if(NOT DEFINED layer_${included} OR layer_${included} GREATER own)
                string(STRIP "${line}" shown)
                string(APPEND faults "\n  ${file} (${folder}) includes a header of ${included}: ${shown}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "A layer reaches above itself:${faults}")
endif()
message(STATUS "Every include keeps to the order of the layers")
