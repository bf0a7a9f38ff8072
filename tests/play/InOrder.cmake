# Plays the scripts of one folder in the order of their names, each in a game of its own, on one player's
# files: a test of what outlives quitting the game.
#   cmake -DDRIVE=lagoon-drive -DFOLDER=scripts -DDATA=player -P InOrder.cmake
file(GLOB scripts "${FOLDER}/*.play")
list(SORT scripts)
if(NOT scripts)
    message(FATAL_ERROR "no scripts in ${FOLDER}")
endif()
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
foreach(script IN LISTS scripts)
    execute_process(COMMAND "${DRIVE}" --data-dir "${DATA}" "${script}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${script} failed")
    endif()
endforeach()
