// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QTranslator;

// Qt's own texts (a field's context menu, the buttons of standard boxes) in
// French: the "qtbase" catalogue installed with Qt's translations. Returns
// false, and leaves Qt's English texts, when the catalogue is missing.
bool installerTraductionQt(QCoreApplication &application, QTranslator &traduction);
