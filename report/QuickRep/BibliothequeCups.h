// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// libcups, opened at the first print instead of at the program's start. The
// library and what it pulls in (Kerberos, GnuTLS, Avahi, D-Bus...) would
// otherwise be mapped and bound before the first frame, by every start of a
// program that prints once in a while: a sixth of a bare Qt window's start-up
// time and some 3.5 MB of memory. The library is asked for by its fixed
// soname, in the system's library folders; nothing from outside names it.

#include <cups/cups.h>
#include <cups/pwg.h>

#include <QString>

#include <memory>

// Every libcups function the report uses.
#define KALDIRON_FONCTIONS_CUPS(X)                                                                                     \
    X(cupsAddOption)                                                                                                   \
    X(cupsDoRequest)                                                                                                   \
    X(cupsEncodeOptions2)                                                                                              \
    X(cupsEncryption)                                                                                                  \
    X(cupsFreeDests)                                                                                                   \
    X(cupsFreeOptions)                                                                                                 \
    X(cupsGetNamedDest)                                                                                                \
    X(cupsGetOption)                                                                                                   \
    X(cupsGetResponse)                                                                                                 \
    X(cupsLastError)                                                                                                   \
    X(cupsLastErrorString)                                                                                             \
    X(cupsSendRequest)                                                                                                 \
    X(cupsServer)                                                                                                      \
    X(cupsUser)                                                                                                        \
    X(cupsWriteRequestData)                                                                                            \
    X(httpClose)                                                                                                       \
    X(httpConnect2)                                                                                                    \
    X(httpError)                                                                                                       \
    X(httpSeparateURI)                                                                                                 \
    X(httpSetTimeout)                                                                                                  \
    X(ippAddBoolean)                                                                                                   \
    X(ippAddInteger)                                                                                                   \
    X(ippAddString)                                                                                                    \
    X(ippDelete)                                                                                                       \
    X(ippErrorString)                                                                                                  \
    X(ippFindAttribute)                                                                                                \
    X(ippGetInteger)                                                                                                   \
    X(ippGetStatusCode)                                                                                                \
    X(ippNewRequest)                                                                                                   \
    X(ippPort)                                                                                                         \
    X(pwgMediaForSize)

struct TBibliothequeCups
{
#define KALDIRON_POINTEUR_CUPS(fonction) decltype(&::fonction) fonction = nullptr;
    KALDIRON_FONCTIONS_CUPS(KALDIRON_POINTEUR_CUPS)
#undef KALDIRON_POINTEUR_CUPS

    // The system's libcups, opened the first time it is asked for and kept
    // open; nullptr, with the loader's reason in `raison`, when it cannot be
    // opened or lacks a function.
    static const TBibliothequeCups *systeme(QString &raison);

    // The same from the library of that soname (the system's is
    // "libcups.so.2"); a new table at every call.
    static std::unique_ptr<const TBibliothequeCups> ouvrir(const char *soname, QString &raison);
};
