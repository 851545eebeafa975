# Started with no display in its environment, the game prints one line that says so and exits
# with status 1: no abort, no advice about reinstalling.
execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${GAME}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "exit status ${status}, expected 1; stderr: ${err}")
endif()
string(STRIP "${err}" line)
if(NOT line MATCHES "graphical display" OR line MATCHES "\n" OR NOT out STREQUAL "")
    message(FATAL_ERROR "expected one line about the display, got stdout '${out}' stderr '${err}'")
endif()
