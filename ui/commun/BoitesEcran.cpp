// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoitesEcran.h"

#include "Centrage.h"
#include "Identite.h"
#include "Modal.h"

#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

#include <memory>

namespace {
// Centres the box once it has its final size, just before it appears.
class BoiteCentree : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        Centrage::centrer(this);
    }
};
} // namespace

QString TBoitesEcran::texteErreur(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QMessageBox *TBoitesEcran::creerConfirmation(const QString &question)
{
    auto *boite = new BoiteCentree(QMessageBox::Question, QStringLiteral("Confirmation"), question);
    QPushButton *oui = boite->addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton *non = boite->addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    boite->setDefaultButton(oui);
    boite->setEscapeButton(non);
    return boite;
}

namespace {
QMessageBox *creerAvis(QMessageBox::Icon icone, const QString &message)
{
    auto *boite =
        new BoiteCentree(icone, Identite::TitreApplication, TBoitesEcran::texteErreur(message), QMessageBox::Ok);
    boite->setDefaultButton(QMessageBox::Ok);
    return boite;
}
} // namespace

QMessageBox *TBoitesEcran::creerErreur(const QString &message)
{
    return creerAvis(QMessageBox::Critical, message);
}

QMessageBox *TBoitesEcran::creerInformation(const QString &message)
{
    return creerAvis(QMessageBox::Information, message);
}

bool TBoitesEcran::confirmer(const QString &question)
{
    std::unique_ptr<QMessageBox> boite(creerConfirmation(question));
    Modal::executer(*boite);
    return boite->clickedButton() == boite->defaultButton();
}

void TBoitesEcran::erreur(const QString &message)
{
    std::unique_ptr<QMessageBox> boite(creerErreur(message));
    Modal::executer(*boite);
}

void TBoitesEcran::information(const QString &message)
{
    std::unique_ptr<QMessageBox> boite(creerInformation(message));
    Modal::executer(*boite);
}
