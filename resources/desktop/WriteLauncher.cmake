# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: writes the launcher for the program installed under
# CMAKE_INSTALL_PREFIX and installs it. The launcher starts the program in the user's home
# folder, where the lists are kept, with the file it is opened with (%f) as its argument:
#   Exec=sh -c "cd && exec '/prefix/bin/nomenkin' \"$@\"" sh %f
# The path is quoted for each reader in turn: single quotes for sh, a double-quoted argument
# for the Exec key, %% for its field codes, and the string escapes of the desktop file.

set(bindir "${NOMENKIN_BINDIR}")
if(NOT IS_ABSOLUTE "${bindir}")
    set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
endif()
set(program "${bindir}/nomenkin")
if(program MATCHES "[\r\n]")
    message(FATAL_ERROR "The install path holds a line break, which a launcher cannot name: ${program}")
endif()

# For sh: one single-quoted word; a ' inside ends the quote, adds \' and starts it again.
string(REPLACE "'" "'\\''" word "${program}")
set(command "cd && exec '${word}' \"$@\"")
# For the Exec key: inside double quotes, \ " ` and $ take a backslash.
string(REPLACE "\\" "\\\\" command "${command}")
string(REPLACE "\"" "\\\"" command "${command}")
string(REPLACE "`" "\\`" command "${command}")
string(REPLACE "$" "\\$" command "${command}")
set(exec "sh -c \"${command}\"")
string(REPLACE "%" "%%" exec "${exec}")
# The file it is opened with, if any, as sh's first argument after its $0.
string(APPEND exec " sh %f")
# The desktop file's string escape comes last: every backslash is doubled once more.
string(REPLACE "\\" "\\\\" NOMENKIN_EXEC "${exec}")
string(REPLACE "\\" "\\\\" NOMENKIN_TRYEXEC "${program}")

configure_file("${NOMENKIN_LAUNCHER_TEMPLATE}" "${NOMENKIN_LAUNCHER_OUTPUT}" @ONLY)
set(applications "${NOMENKIN_APPLICATIONSDIR}")
if(NOT IS_ABSOLUTE "${applications}")
    set(applications "${CMAKE_INSTALL_PREFIX}/${applications}")
endif()
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${NOMENKIN_LAUNCHER_OUTPUT}")
