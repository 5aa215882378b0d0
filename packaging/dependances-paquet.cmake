# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack before it makes the package: the libraries the program links
# are found by dpkg-shlibdeps (package dpkg-dev). Without it CPack would make,
# without a word, a package that depends on none of them.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is not installed (package dpkg-dev): "
                      "the package would not depend on the libraries the program links")
endif()
