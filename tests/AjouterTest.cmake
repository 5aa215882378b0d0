# SPDX-License-Identifier: GPL-3.0-or-later
# kaldiron_ajouter_test(<name> LABEL <label> COMMAND <command> [<argument>...]
#                       [LOCALE <locale>] [ENVIRONMENT <variable=value>...]
#                       [TIMEOUT <seconds>])
# The one way a test is declared: its label says what it needs (rapide:
# Qt's offscreen platform or nothing at all; ecran: a private Xvfb server;
# impression: the private CUPS servers of the test command; paquet: the
# packaging tools), and it runs under LC_ALL and LANG set to its locale,
# fr_FR.UTF-8 unless it names another. ENVIRONMENT comes after the locale,
# one NAME=value per argument.
set(kaldiron_labels_de_test rapide ecran impression paquet)

function(kaldiron_ajouter_test nom)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL;LOCALE;TIMEOUT" "COMMAND;ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_COMMAND)
    message(FATAL_ERROR "kaldiron_ajouter_test(${nom}): unexpected '${arg_UNPARSED_ARGUMENTS}' or no COMMAND")
  endif()
  if(NOT arg_LABEL IN_LIST kaldiron_labels_de_test)
    message(FATAL_ERROR "kaldiron_ajouter_test(${nom}): LABEL is one of ${kaldiron_labels_de_test}, not '${arg_LABEL}'")
  endif()
  # One variable per argument: an argument "A=1;B=2" would reach the test as
  # the one variable A, of value "1;B=2", and B would never be set.
  foreach(variable IN LISTS arg_ENVIRONMENT)
    if(variable MATCHES ";" OR NOT variable MATCHES "^[A-Za-z_][A-Za-z0-9_]*=")
      message(FATAL_ERROR "kaldiron_ajouter_test(${nom}): ENVIRONMENT takes one NAME=value per argument, not '${variable}'")
    endif()
  endforeach()
  if(NOT arg_LOCALE)
    set(arg_LOCALE fr_FR.UTF-8)
  endif()
  add_test(NAME ${nom} COMMAND ${arg_COMMAND})
  set_tests_properties(${nom} PROPERTIES LABELS ${arg_LABEL}
    ENVIRONMENT "LC_ALL=${arg_LOCALE};LANG=${arg_LOCALE};${arg_ENVIRONMENT}")
  if(arg_TIMEOUT)
    set_tests_properties(${nom} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
