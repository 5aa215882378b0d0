# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files before it makes the package: removes the
# compilers' version notes (.comment) from the program, as Debian's own strip
# does (lintian: binary-has-unneeded-section).
find_program(OBJCOPY objcopy REQUIRED)
file(GLOB_RECURSE programmes "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
if(NOT programmes)
  message(FATAL_ERROR "no program staged under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(programme IN LISTS programmes)
  execute_process(COMMAND "${OBJCOPY}" --remove-section=.comment "${programme}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
