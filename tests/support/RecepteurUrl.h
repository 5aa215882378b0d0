// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's mail program and browser: records every URL
// handed to QDesktopServices::openUrl for the "mailto" and "https" schemes
// while it lives.
class RecepteurUrl : public QObject
{
    Q_OBJECT

public:
    RecepteurUrl()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "ouvrir");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ouvrir");
    }
    ~RecepteurUrl() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    QList<QUrl> ouvertes;

public slots:
    void ouvrir(const QUrl &url) { ouvertes.append(url); }
};
