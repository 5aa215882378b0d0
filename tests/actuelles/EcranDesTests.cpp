// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/actuelles/EcranDesTests.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using TLireConfiguration = QJsonObject (*)(QPlatformNativeInterface *);
using TEcrireConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);

// Before the first test, the tests' screen.
class TEnvironnement : public ::testing::Environment
{
public:
    // A fatal failure here makes GoogleTest skip the tests, so none runs on a screen of the wrong
    // size.
    void SetUp() override { ASSERT_TRUE(EcranDesTests::retablir()) << "the offscreen platform's screen"; }
};
// GoogleTest owns the environment and deletes it. SetUp runs inside RUN_ALL_TESTS, by which time
// the QGuiApplication must exist.
const ::testing::Environment *const environnement = ::testing::AddGlobalTestEnvironment(new TEnvironnement);

} // namespace

bool EcranDesTests::definir(const QSize &pixels)
{
    QPlatformNativeInterface *natif = QGuiApplication::platformNativeInterface();
    if (!natif || QGuiApplication::platformName() != QStringLiteral("offscreen"))
        return false;
    // The cast is unchecked: the aliases above must match the signatures of the platform plugin's
    // functions.
    const auto lire = reinterpret_cast<TLireConfiguration>(natif->nativeResourceForIntegration("configuration"));
    const auto ecrire = reinterpret_cast<TEcrireConfiguration>(natif->nativeResourceForIntegration("setConfiguration"));
    if (!lire || !ecrire)
        return false;
    QJsonObject configuration = lire(natif);
    QJsonArray ecrans = configuration.value(QStringLiteral("screens")).toArray();
    if (ecrans.isEmpty())
        return false;
    // Qt's JSON values are copies, so each changed level is put back into its parent; the other
    // keys and screens go back as read.
    QJsonObject ecran = ecrans.first().toObject();
    ecran.insert(QStringLiteral("width"), pixels.width());
    ecran.insert(QStringLiteral("height"), pixels.height());
    ecrans.replace(0, ecran);
    configuration.insert(QStringLiteral("screens"), ecrans);
    ecrire(configuration, natif);
    // Handles the queued screen change now, so that the geometry read below is the new one.
    QWindowSystemInterface::flushWindowSystemEvents();
    const QScreen *primaire = QGuiApplication::primaryScreen();
    // At a density of 1.5, 1366 × 700 device pixels give 911 × 467 here.
    const QSize attendue(qRound(pixels.width() / primaire->devicePixelRatio()),
                         qRound(pixels.height() / primaire->devicePixelRatio()));
    // Within the rounding of the density's division.
    const QSize ecart = primaire->availableGeometry().size() - attendue;
    return std::abs(ecart.width()) <= 1 && std::abs(ecart.height()) <= 1;
}

bool EcranDesTests::retablir()
{
    // Multiplying by the density cancels the division in definir: at 1.5 it asks for 1920 × 1536,
    // which is again 1280 × 1024.
    const double ppp = QGuiApplication::primaryScreen()->devicePixelRatio();
    return definir(QSize(qRound(1280 * ppp), qRound(1024 * ppp)));
}
