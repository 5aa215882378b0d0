// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/programme/DossierPatient.h"

#include "core/FichePatient.h"
#include "report/Impression/QuickReportImage.h"
#include "report/QuickRep/QRLabel.h"
#include "ui/commun/Boites.h"
#include "ui/commun/DialogueFichierEcran.h"
#include "ui/commun/Fiche.h"
#include "ui/commun/Identite.h"
#include "ui/commun/PresentationEstimateurs.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMimeData>
#include <QSaveFile>
#include <QShortcut>
#include <QStandardPaths>

#include <utility>

namespace {

// The entries' rows; each estimator's follows, in the order of Presentations.

// 1 mg/l of creatinine (113,12 g/mol) is 8,84 µmol/l.
constexpr int centiemesMicromolesParMg = 884;

// A name's part of a file name: no path separator, no control character, no
// run of blanks, and short enough for any file system.
QString pourNomDeFichier(const QString &texte)
{
    QString propre;
    for (const QChar c : texte) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            propre += QLatin1Char('-');
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            propre += QLatin1Char(' ');
        else
            propre += c;
    }
    propre = propre.simplified();
    while (propre.startsWith(QLatin1Char('.')))
        propre.remove(0, 1);
    constexpr qsizetype octetsAuPlus = 80;
    while (propre.toUtf8().size() > octetsAuPlus)
        propre.chop(1);
    return propre.trimmed();
}

// How the results shown are brought up to date: "Calculer", unless the
// birth date it needs is erased.
QString pourMettreAJour(const TFichePatient &affichee, const QString &toucheCalculer)
{
    return DateNaissanceVide(affichee) ? QStringLiteral("saisir la date de naissance pour calculer")
                                       : QStringLiteral("Calculer (%1) pour mettre à jour").arg(toucheCalculer);
}

} // namespace

TDossierPatient::TDossierPatient(QWidget &fenetre)
    : QObject(&fenetre)
    , m_fenetre(fenetre)
{
    setObjectName(QStringLiteral("DossierPatient"));
    const std::pair<QShortcut * TDossierPatient::*, const char *> raccourcis[] = {
        {&TDossierPatient::RaccourciCopier, "Ctrl+Shift+C"},
        {&TDossierPatient::RaccourciEnregistrer, "Ctrl+Shift+S"},
    };
    for (const auto &[membre, touches] : raccourcis) {
        auto *raccourci = new QShortcut(QKeySequence(QLatin1String(touches)), &fenetre);
        raccourci->setContext(Qt::WindowShortcut);
        this->*membre = raccourci;
    }
}

QString TDossierPatient::bulleCommandes() const
{
    auto touches = [](const QShortcut *s) { return s->key().toString(QKeySequence::NativeText); };
    return QStringLiteral("Copier les résultats (%1)\nEnregistrer la fiche en PDF (%2)")
        .arg(touches(RaccourciCopier), touches(RaccourciEnregistrer));
}

TDossierPatient::~TDossierPatient() = default;

QVector<TLigneFiche> TDossierPatient::lignesEntrees(const TTextesFiche &fiche)
{
    QVector<TLigneFiche> resultat;
    for (const TDescriptionRubrique &r : Rubriques)
        resultat.push_back({QString::fromUtf8(r.legende), fiche.*r.texte, QString::fromUtf8(r.unite)});
    return resultat;
}

QVector<TLigneFiche> TDossierPatient::lignes(const TTextesFiche &fiche)
{
    QVector<TLigneFiche> resultat = lignesEntrees(fiche);
    for (int i = 0; i < NombrePresentations; ++i)
        resultat.push_back(
            {QString::fromUtf8(Presentations[i].nomImprime), fiche.resultats.at(i), QString::fromUtf8(UniteClairance)});
    return resultat;
}

QString TDossierPatient::texte(const QVector<TLigneFiche> &lignes)
{
    QStringList sortie;
    for (const TLigneFiche &l : lignes) {
        // An empty value reads empty, as on the sheet, and takes no unit.
        QString ligne = l.legende + QStringLiteral(" :");
        if (!l.valeur.isEmpty())
            ligne += QLatin1Char(' ') + l.valeur;
        if (!l.valeur.isEmpty() && !l.unite.isEmpty())
            ligne += QLatin1Char(' ') + l.unite;
        sortie << ligne;
    }
    sortie << Identite::TitreApplication.trimmed();
    return sortie.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TDossierPatient::html(const QVector<TLigneFiche> &lignes)
{
    QString sortie = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    for (const TLigneFiche &l : lignes) {
        const QString unite = l.valeur.isEmpty() ? QString() : l.unite;
        sortie += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td>%3</td></tr>\n")
                      .arg(l.legende.toHtmlEscaped(), l.valeur.toHtmlEscaped(), unite.toHtmlEscaped());
    }
    sortie += QStringLiteral("</table>\n<p>%1</p></body></html>\n").arg(Identite::TitreApplication.trimmed());
    return sortie;
}

void TDossierPatient::remplirRapport(TQuickReportImage &r, const TTextesFiche &fiche)
{
    for (int i = 0; i < NombreRubriques; ++i)
        r.entrees().at(i)->setText(fiche.*Rubriques[i].texte);
    for (int rangee = 0; rangee < NombrePresentations; ++rangee)
        r.resultat(rangee)->setText(fiche.resultats.at(rangee));
    r.QRLabel44->setText(fiche.avertissement);
    // The chart goes with these texts, not with what the screen shows later.
    r.figerGraphique();
}

QString TDossierPatient::nomPropose(const QString &nom, const QString &prenom, const QDate &examen)
{
    QStringList parties{QStringLiteral("KALDIRON")};
    for (const QString &partie : {pourNomDeFichier(nom), pourNomDeFichier(prenom)}) {
        if (!partie.isEmpty())
            parties << partie;
    }
    parties << examen.toString(Qt::ISODate);
    return parties.join(QLatin1Char(' ')) + QStringLiteral(".pdf");
}

QString TDossierPatient::messageNonEnregistree(const QString &chemin, const QString &raison)
{
    return QStringLiteral("Le fichier « %1 » n'a pas pu être écrit (%2) : la fiche n'a pas été enregistrée")
        .arg(QDir::toNativeSeparators(chemin), raison);
}

bool TDossierPatient::enregistrerPdf(TQuickRep &rapport, const QString &chemin, TBoites &boites)
{
    // The temporary file in the destination's folder is made first, so that a
    // folder that cannot be written is told before anything is drawn.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        boites.erreur(messageNonEnregistree(chemin, fichier.errorString()));
        return false;
    }
    // The page comes from the report's own PDF run, the one its printing
    // shares, straight into the file.
    if (rapport.printing())
        return false;
    if (!rapport.printTo(fichier)) {
        boites.erreur(messageNonEnregistree(chemin, QStringLiteral("la page n'a pas pu être produite")));
        return false;
    }
    if (!fichier.commit()) {
        boites.erreur(messageNonEnregistree(chemin, fichier.errorString()));
        return false;
    }
    return true;
}

QString TDossierPatient::bulleAge(const TCalculAffiche &calcul, const TFichePatient *affichee,
                                  const QString &toucheCalculer)
{
    const int naissance = calcul.anneeCalcul - calcul.age;
    QString bulle = QStringLiteral("Âge retenu : %1 an%2 (année du calcul, %3, moins année de naissance, %4)")
                        .arg(calcul.age)
                        .arg(calcul.age > 1 || calcul.age < -1 ? QStringLiteral("s") : QString())
                        .arg(calcul.anneeCalcul)
                        .arg(naissance);
    // The three of today's laboratories take the completed years at the
    // examination; said when it is not the same age.
    if (calcul.ageExamen != calcul.age)
        bulle += QStringLiteral(", âge à l'examen : %1 an%2 (CKD-EPI 2021, EKFC, MDRD IDMS)")
                     .arg(calcul.ageExamen)
                     .arg(calcul.ageExamen > 1 || calcul.ageExamen < -1 ? QStringLiteral("s") : QString());
    if (affichee)
        bulle += QStringLiteral(", pour le %1 : %2")
                     .arg(QString::fromStdString(calcul.fiche.TexteNaissance).trimmed(),
                          pourMettreAJour(*affichee, toucheCalculer));
    return bulle;
}

QString TDossierPatient::bulleResultats(const TCalculAffiche &calcul, const TFichePatient &affichee,
                                        const QString &toucheCalculer)
{
    const TFichePatient &f = calcul.fiche;
    auto texte = [](const std::string &t) { return QString::fromStdString(t).trimmed(); };
    QString pour = QStringLiteral("%1 kg, %2 mg/l, %3 le %4")
                       .arg(texte(f.TextePoids), texte(f.TexteCreat),
                            f.TexteSexe == "F\xC3\xA9minin" ? QStringLiteral("née") : QStringLiteral("né"),
                            texte(f.TexteNaissance));
    if (f.TextePeau != affichee.TextePeau)
        pour += QStringLiteral(", peau ") + texte(f.TextePeau).toLower();
    // Beside an erased birth date "Calculer" computes nothing: a date is
    // what it needs.
    return QStringLiteral("Calculé pour %1 : %2").arg(pour, pourMettreAJour(affichee, toucheCalculer));
}

QString TDossierPatient::bulleCreatinine(int mgParLitre, const QLocale &locale)
{
    QLocale sansGroupes = locale;
    sansGroupes.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // In tenths, rounded from the exact hundredths.
    const long long dixiemes = (static_cast<long long>(mgParLitre) * centiemesMicromolesParMg + 5) / 10;
    return QStringLiteral("%1 mg/l = %2 µmol/l")
        .arg(sansGroupes.toString(mgParLitre), sansGroupes.toString(dixiemes / 10.0, 'f', 1));
}

TDialogueFichier &TDossierPatient::dialogue()
{
    if (m_dialogue)
        return *m_dialogue;
    if (!m_dialogueEcran)
        m_dialogueEcran = std::make_unique<TDialogueFichierEcran>();
    return *m_dialogueEcran;
}

void TDossierPatient::copier(const QVector<TLigneFiche> &lignes)
{
    auto *donnees = new QMimeData;
    donnees->setText(texte(lignes));
    donnees->setHtml(html(lignes));
    QApplication::clipboard()->setMimeData(donnees);
}

QString TDossierPatient::demanderChemin(const QString &nom, const QString &prenom, const QDate &examen)
{
    return demander(m_fenetre, QStringLiteral("Enregistrer la fiche en PDF"), nom, prenom, examen, QString());
}

QString TDossierPatient::demanderCheminActuelles(const QString &nom, const QString &prenom, const QDate &examen,
                                                 QWidget &actuelles)
{
    return demander(actuelles, QStringLiteral("Enregistrer les équations actuelles en PDF"), nom, prenom, examen,
                    QStringLiteral(" Équations actuelles"));
}

QString TDossierPatient::demander(QWidget &parent, const QString &titre, const QString &nom, const QString &prenom,
                                  const QDate &examen, const QString &suffixe)
{
    // The documents folder, or the home folder where there is none: a
    // folder that does not exist would open the dialog, and save, in
    // whatever folder the program was started from.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        dossier = QDir::homePath();
    QString fichier = nomPropose(nom, prenom, examen);
    fichier.insert(fichier.size() - 4, suffixe); // before ".pdf"
    return dialogue().cheminEnregistrement(&parent, {titre, QDir(dossier).filePath(fichier),
                                                     QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf")});
}
