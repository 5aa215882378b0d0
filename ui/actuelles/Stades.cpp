// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/actuelles/Stades.h"

#include "core/Interpretation.h"
#include "core/Kdigo.h"

#include <cmath>

long long Stades::arrondi(double valeur)
{
    return ArrondiDfg(valeur);
}

QString Stades::texteArrondi(double valeur, const QLocale &locale)
{
    return locale.toString(arrondi(valeur));
}

Stades::TValeurEcrite Stades::aLUnite(double valeur, const QLocale &locale)
{
    return {static_cast<double>(arrondi(valeur)), texteArrondi(valeur, locale)};
}

QString Stades::note(const TDebitsFiltration &debits, const TApplicabilites &applicables, const QLocale &locale,
                     std::optional<double> creatCystatine)
{
    const TSeparateurs separateurs{locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
    const TStadeReference stade = StadeDeReference(debits, applicables);
    QString ligne;
    if (creatCystatine) {
        ligne = QString::fromStdString(TexteStadeCreatCystatine(*creatCystatine, stade, separateurs));
    } else {
        ligne = QString::fromStdString(TexteStade(stade, separateurs));
        const std::string accord = TexteAccordStade(stade, separateurs);
        if (!accord.empty())
            ligne += QStringLiteral(" ; ") + QString::fromStdString(accord);
    }
    return ligne + QStringLiteral(". Les cinq formules donnent des clairances en ml/min : elles figurent pour "
                                  "comparaison et sans stade.");
}

QString Stades::noteSansCalcul()
{
    return QStringLiteral("Aucune estimation : la date de naissance n'est pas saisie.");
}
