// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/programme/programform.h"

#include "core/Interpretation.h"
#include "core/Posologie.h"
#include "core/TexteClairance.h"
#include "report/Impression/BilanActuelles.h"
#include "report/Impression/QuickReportImage.h"
#include "ui/CLabels/OHSymbLabel.h"
#include "ui/Propos/ProposForm.h"
#include "ui/actuelles/ActuellesForm.h"
#include "ui/actuelles/GraphiqueStades.h"
#include "ui/actuelles/GrilleRisque.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/champs/FlatEdit.h"
#include "ui/champs/FlatMaskEdit.h"
#include "ui/champs/FlatSpinEditInteger.h"
#include "ui/commun/Annonce.h"
#include "ui/commun/Boites.h"
#include "ui/commun/Centrage.h"
#include "ui/commun/Fiche.h"
#include "ui/commun/Horloge.h"
#include "ui/commun/PresentationEstimateurs.h"
#include "ui/composants/AsUrlLabel.h"
#include "ui/formules/FormuleForm.h"
#include "ui/graphique/BarSeries.h"
#include "ui/graphique/Chart.h"
#include "ui/programme/AvisImpression.h"
#include "ui/programme/DossierPatient.h"
#include "ui/programme/EtatFenetre.h"
#include "ui/programme/ReglagesLocaux.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QShowEvent>

#include <optional>
#include <string>
#include <utility>

namespace {

std::string versCoeur(const QString &texte)
{
    return texte.toUtf8().toStdString();
}

} // namespace

Tprogramform::~Tprogramform() = default;

QString Tprogramform::questionQuitter()
{
    return QStringLiteral("Voulez-vous vraiment quitter le programme ?           ");
}

QString Tprogramform::questionImprimer()
{
    return QStringLiteral("Imprimer le contenu de la fiche en cours ?         ");
}

QString Tprogramform::questionAbandonnerImpression()
{
    return QStringLiteral("La fiche est en cours d'impression : abandonner l'impression et quitter le programme ?");
}

TQuickRep *Tprogramform::impressionEnCours() const
{
    // A report not built yet is printing nothing.
    for (TQuickRep *rapport :
         {static_cast<TQuickRep *>(m_fenetres.rapport.dejaCree()), static_cast<TQuickRep *>(m_bilan.dejaCree())}) {
        if (rapport && rapport->printing())
            return rapport;
    }
    return nullptr;
}

bool Tprogramform::abandonnerImpression()
{
    TQuickRep *rapport = impressionEnCours();
    if (!rapport || m_finApresImpression)
        return true;
    if (!m_boites.confirmer(questionAbandonnerImpression()))
        return false;
    rapport->abandonner();
    m_finApresImpression = true;
    return true;
}

void Tprogramform::setFenetres(TFenetres fenetres)
{
    m_fenetres = std::move(fenetres);
}

void Tprogramform::setFenetres(TProposForm *propos, TQuickReportImage *rapport, TFormuleForm *formules)
{
    setFenetres(TFenetres{propos, rapport, formules});
}

void Tprogramform::FormCreate()
{
    m_boites.proteger([this] {
        EditNAISSANCE->setText(QStringLiteral("09/10/1966"));
        const TReglagesDate reglages = ReglagesLocaux::reglagesChampDate(QLocale::system());
        m_dateExamen = m_horloge.aujourdhui();
        EditEXAMEN->setText(ReglagesLocaux::dateMasquee(m_dateExamen, reglages));
        COMBOSEX->setCurrentIndex(0);
        COMBOSKIN->setCurrentIndex(0);
    });
}

void Tprogramform::Image10Click()
{
    m_boites.proteger([this] {
        // New results are told once, briefly: the five values as the chart writes them.
        if (calculer() == icFait && m_annoncerResultats) {
            const QString valeurs = QAccessible::queryAccessibleInterface(Chart1)->text(QAccessible::Description);
            TAnnonce::annoncer(this, QStringLiteral("Résultats mis à jour. ") + valeurs);
        }
    });
}

TFichePatient Tprogramform::ficheAffichee() const
{
    TFichePatient fiche;
    fiche.TexteNaissance = versCoeur(EditNAISSANCE->texte());
    fiche.TextePoids = versCoeur(EDITPOIDS->texte());
    fiche.TexteCreat = versCoeur(EDITCREAT->texte());
    fiche.TexteSexe = versCoeur(COMBOSEX->texte());
    fiche.TextePeau = versCoeur(COMBOSKIN->texte());
    return fiche;
}

TGenreIssue Tprogramform::calculer()
{
    const TFichePatient fiche = ficheAffichee();
    const QLocale locale = QLocale::system();
    const QDate jour = m_horloge.aujourdhui();
    const TDateCivile date{jour.year(), jour.month(), jour.day()};
    // The three take the age at the examination date the window shows.
    const TDateCivile examen{m_dateExamen.year(), m_dateExamen.month(), m_dateExamen.day()};
    const TReglagesDate reglages = ReglagesLocaux::reglagesChampDate(locale);
    const std::string separateur = ReglagesLocaux::separateurDecimal(locale);
    const TIssueCalcul issue =
        m_etat->calcul.Calculer(fiche, date, m_dateExamen.isValid() ? examen : date, reglages, separateur);
    switch (issue.Genre) {
    case icIgnore:
        return icIgnore;
    case icEchec: {
        // The estimators' message as it is, then what the entries were read as.
        QString message = QString::fromStdString(issue.Message);
        if (!issue.Cause.empty())
            message += QStringLiteral(".\n") + QString::fromStdString(issue.Cause);
        // The results shown stay those of their record: the estimates the
        // computation stored before the failure are read by nobody.
        m_boites.erreur(message);
        return icEchec;
    }
    case icFait:
        break;
    }
    TResultatsAffiches r;
    r.entrees = m_etat->calcul.Entrees();
    const int age = CalculerAge(fiche.TexteNaissance, date, reglages).Age;
    r.calcul = TCalculAffiche{fiche, age, date.Annee, r.entrees ? r.entrees->AgeExamen : age};
    r.jour = date;
    r.examen = m_dateExamen.isValid() ? examen : date;
    r.reglages = reglages;
    r.separateur = separateur;
    r.valeurs = m_etat->calcul.Resultats();
    for (int i = 0; i < NombrePresentations; ++i) {
        const double valeur = r.valeurs.*Estimateurs[Presentations[i].rangCoeur].Resultat;
        r.textes.at(i) = QString::fromStdString(TexteClairance(valeur, separateur));
    }
    r.avertissement = texteAvertissement(m_etat->calcul, locale);
    montrerResultats(std::move(r));
    return icFait;
}

void Tprogramform::montrerResultats(std::optional<TResultatsAffiches> resultats)
{
    m_etat->affiches = std::move(resultats);
    if (const std::optional<TResultatsAffiches> &r = m_etat->affiches) {
        for (int i : PresentationEstimateurs::ordreEcriture)
            m_etat->champsResultat.at(i)->setText(r->textes.at(i));
    } else {
        for (TFlatEdit *champ : m_etat->champsResultat)
            champ->clear();
    }
    m_perimeMontre = false;
    remplirGraphique();
    montrerPeremption();
}

QString Tprogramform::avertissementAffiche() const
{
    return m_etat->affiches ? m_etat->affiches->avertissement : QString();
}

bool Tprogramform::resultatsPerimes() const
{
    return m_etat->affiches && m_etat->affiches->calcul.fiche != ficheAffichee();
}

QString Tprogramform::questionImprimerSansDate()
{
    return questionImprimer() + QStringLiteral("\n\n") + texteSansDate() + QLatin1Char('.');
}

QString Tprogramform::texteSansDate()
{
    return QStringLiteral("Date de naissance non saisie : rien n'est calculé, les résultats grisés ne sortent pas");
}

Tprogramform::TSortie Tprogramform::resultatsAJour()
{
    // Up to date: results of the entries shown, or no result and no birth
    // date to compute from.
    const bool aJour = m_etat->affiches ? !resultatsPerimes() : DateNaissanceVide(ficheAffichee());
    // A computation that does nothing (no birth date) leaves the results of
    // the one before on the screen, out of date: they do not go out.
    if (!aJour && calculer() == icEchec)
        return {};
    TSortie sortie;
    sortie.possible = true;
    if (!resultatsPerimes())
        sortie.resultats = m_etat->affiches;
    return sortie;
}

void Tprogramform::viderResultats()
{
    m_etat->calcul.RemiseAZero();
    montrerResultats(std::nullopt);
}

QString Tprogramform::texteAvertissement(const TCalculClairance &calcul, const QLocale &locale)
{
    const TCause cause = PremiereCause(calcul);
    // A negative estimate is named as its row on the window names it.
    std::string nom;
    for (const TPresentationEstimateur &p : Presentations) {
        if (p.rangCoeur == cause.Rang)
            nom = p.legende;
    }
    const TSeparateurs separateurs{locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
    return QString::fromStdString(TexteCause(cause, nom, separateurs));
}

void Tprogramform::montrerAvertissement()
{
    // Out of date, it is drawn greyed with the results it speaks of; beside
    // an erased birth date, it says why nothing is computed.
    const bool sansDate = m_etat->affiches && m_perimeMontre && DateNaissanceVide(ficheAffichee());
    const QString avertissement = avertissementAffiche();
    const QString ligne = sansDate ? texteSansDate() : avertissement;
    LabelAvertissement->setText(ligne);
    QPalette p = LabelAvertissement->palette();
    const QColor couleur = m_perimeMontre ? couleurPerimee(couleurAvertissement()) : couleurAvertissement();
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(groupe, QPalette::WindowText, couleur);
    LabelAvertissement->setPalette(p);
    LabelAvertissement->setToolTip(m_bulleResultats);
    LabelAvertissement->setAccessibleName(ligne.isEmpty() ? QStringLiteral("Avertissement") : ligne);
    LabelAvertissement->setVisible(!ligne.isEmpty());
    // The chart's description, its bars' values, says it too after them.
    Chart1->setAccessibleDescription(
        avertissement.isEmpty() ? QString() : Chart1->texteValeurs() + QStringLiteral(". ") + avertissement);
}

QColor Tprogramform::couleurPerimee(const QColor &couleur)
{
    // Halfway to its own grey, then halfway to white.
    const int gris = qGray(couleur.rgb());
    auto composante = [gris](int c) { return (((c + gris) / 2) + 255) / 2; };
    return QColor(composante(couleur.red()), composante(couleur.green()), composante(couleur.blue()));
}

void Tprogramform::remplirGraphique()
{
    remplirSerie(*Series1, m_etat->affiches ? m_etat->affiches->valeurs : TClairances{}, m_perimeMontre);
}

void Tprogramform::remplirSerie(TBarSeries &serie, const TClairances &r, bool perime)
{
    serie.Clear();
    for (int i : PresentationEstimateurs::ordreBarres) {
        const TEstimateur &estimateur = Estimateurs[Presentations[i].rangCoeur];
        const QColor couleur(Presentations[i].couleurBarre);
        serie.Add(r.*estimateur.Resultat, QLatin1String(estimateur.Libelle),
                  perime ? couleurPerimee(couleur) : couleur);
    }
}

void Tprogramform::remplirRapport(TQuickReportImage &rapport, const TResultatsAffiches *resultats)
{
    TDossierPatient::remplirRapport(rapport, textesFiche(resultats));
    // The chart goes with the values that go out; without them, with its
    // five bars at zero, as after "Nouveau", not with the greyed ones of the
    // screen.
    if (TChart *fige = rapport.graphiqueFige(); fige && fige->seriesCount() > 0)
        remplirSerie(*fige->series(0), resultats ? resultats->valeurs : TClairances{}, false);
}

void Tprogramform::montrerPeremption()
{
    const bool perime = resultatsPerimes();
    if (perime != m_perimeMontre) {
        m_perimeMontre = perime;
        remplirGraphique();
    }
    const QString touche = RaccourciCalculer->key().toString(QKeySequence::NativeText);
    const std::optional<TResultatsAffiches> &affiches = m_etat->affiches;
    m_bulleResultats = perime ? TDossierPatient::bulleResultats(affiches->calcul, ficheAffichee(), touche) : QString();
    montrerAvertissement();
    const QColor texte = perime ? couleurPerimee(Qt::black) : QColor(Qt::black);
    for (int i = 0; i < NombrePresentations; ++i) {
        TFlatEdit *champ = m_etat->champsResultat.at(i);
        QPalette p = champ->palette();
        for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(groupe, QPalette::Text, texte);
        champ->setPalette(p);
        // The field's own tooltip is its whole text; out of date, what the
        // text was computed for follows it.
        const QString texte = affiches ? affiches->textes.at(i) : QString();
        champ->setToolTip(perime ? texte + QLatin1Char('\n') + m_bulleResultats : texte);
        decrireResultat(i);
    }
    const TFichePatient affichee = ficheAffichee();
    montrerAge(affiches ? TDossierPatient::bulleAge(affiches->calcul, perime ? &affichee : nullptr, touche)
                        : QString());
}

void Tprogramform::decrireResultat(int rangee)
{
    // The description says the value with its unit, as the row reads, and
    // what the tooltip says of a result out of date.
    TFlatEdit *champ = m_etat->champsResultat.at(rangee);
    const QString texte = m_etat->affiches ? m_etat->affiches->textes.at(rangee) : QString();
    QString description = texte.isEmpty() ? QStringLiteral("aucun résultat") : texte + QStringLiteral(" ml/min");
    if (const QString avertissement = avertissementAffiche(); !avertissement.isEmpty())
        description += QStringLiteral(". ") + avertissement;
    if (!m_bulleResultats.isEmpty())
        description += QStringLiteral(". ") + m_bulleResultats;
    champ->setAccessibleDescription(description);
}

void Tprogramform::Image5Click()
{
    m_boites.proteger([this] {
        EditNOM->clear();
        EditPRENOM->clear();
        EditNAISSANCE->setText(QString());
        COMBOSEX->setCurrentIndex(0);
        COMBOSKIN->setCurrentIndex(0);
        EDITCREAT->setValue(5);
        EDITPOIDS->setValue(50);
        viderResultats();
        if (TActuellesForm *actuelles = m_actuelles.dejaCree())
            actuelles->nouveauPatient();
        EditNOM->setFocus(Qt::OtherFocusReason);
    });
}

void Tprogramform::Image11Click()
{
    m_boites.proteger([this] {
        // A request made while a page is being produced starts nothing and
        // asks nothing: the value items belong to the run under way.
        TQuickReportImage *rapport = m_fenetres.rapport.obtenir();
        if (!rapport || impressionEnCours())
            return;
        // Results beside an erased birth date: the sheet goes without them,
        // and the question says so.
        const bool sansDate = m_etat->affiches && DateNaissanceVide(ficheAffichee());
        if (!m_boites.confirmer(sansDate ? questionImprimerSansDate() : questionImprimer()))
            return;
        // Never the entries shown beside results of other entries.
        const TSortie sortie = resultatsAJour();
        if (!sortie.possible)
            return;
        remplirRapport(*rapport, sortie.sortants());
        AvisImpression::imprimer(*rapport, m_boites);
        finirSiImpressionAbandonnee();
    });
}

void Tprogramform::finirSiImpressionAbandonnee()
{
    // Given up to end the program: what the print left is told first.
    if (m_finApresImpression) {
        m_finApresImpression = false;
        m_finDemandee = true;
        emit finDemandee();
    }
}

void Tprogramform::copier()
{
    m_boites.proteger([this] {
        // In a name field with text selected, the selection is what is copied.
        for (TFlatEdit *nom : {EditNOM, EditPRENOM}) {
            if (nom->hasFocus() && nom->hasSelectedText()) {
                nom->copy();
                return;
            }
        }
        // Never the entries shown beside results of other entries.
        const TSortie sortie = resultatsAJour();
        if (!sortie.possible)
            return;
        // The three of today's laboratories after the five; the printed
        // sheet has no row for them.
        const TResultatsAffiches *resultats = sortie.sortants();
        TDossierPatient::copier(TDossierPatient::lignes(textesFiche(resultats)) + lignesActuelles(resultats) +
                                lignesInterpretation(resultats));
    });
}

void Tprogramform::enregistrer()
{
    m_boites.proteger([this] {
        TQuickReportImage *rapport = m_fenetres.rapport.obtenir();
        // As for "Imprimer": a request made while a page is being produced
        // starts nothing.
        if (!rapport || impressionEnCours())
            return;
        // The results are brought up to date before a file is asked for: a
        // computation that fails saves nothing.
        if (!resultatsAJour().possible)
            return;
        const QString chemin = Dossier->demanderChemin(EditNOM->texte(), EditPRENOM->texte(), m_dateExamen);
        if (chemin.isEmpty())
            return;
        // The dialog ran a loop of its own: the file takes the entries shown
        // now, with their results.
        const TSortie sortie = resultatsAJour();
        if (!sortie.possible)
            return;
        remplirRapport(*rapport, sortie.sortants());
        TDossierPatient::enregistrerPdf(*rapport, chemin, m_boites);
    });
}

void Tprogramform::montrerAge(const QString &bulle)
{
    EditNAISSANCE->setToolTip(bulle);
    EditNAISSANCE->setAccessibleDescription(bulle.isEmpty() ? m_descriptionNaissance
                                                            : m_descriptionNaissance + QStringLiteral(". ") + bulle);
}

TTextesFiche Tprogramform::textesFiche()
{
    const TSortie sortie = resultatsAJour();
    return textesFiche(sortie.sortants());
}

TTextesFiche Tprogramform::textesFiche(const TResultatsAffiches *resultats) const
{
    TTextesFiche fiche;
    fiche.nom = EditNOM->texte();
    fiche.prenom = EditPRENOM->texte();
    fiche.naissance = EditNAISSANCE->texte();
    fiche.examen = EditEXAMEN->texte();
    fiche.sexe = COMBOSEX->texte();
    fiche.peau = COMBOSKIN->texte();
    fiche.poids = EDITPOIDS->texte();
    fiche.creatinine = EDITCREAT->texte();
    if (!resultats)
        return fiche;
    fiche.resultats = resultats->textes;
    fiche.avertissement = resultats->avertissement;
    return fiche;
}

void Tprogramform::Image2Click()
{
    m_boites.proteger([this] {
        if (TFormuleForm *formules = m_fenetres.formules.obtenir())
            formules->ShowModal();
    });
}

void Tprogramform::Image7Click()
{
    m_boites.proteger([this] {
        if (TProposForm *propos = m_fenetres.propos.obtenir())
            propos->ShowModal();
    });
}

void Tprogramform::AsUrlLabel2Click()
{
    m_boites.proteger([this] {
        // From the entries shown, as "Calculer" computes: never the results
        // of other entries. A failure has shown its box: nothing opens.
        const TSortie sortie = resultatsAJour();
        if (!sortie.possible)
            return;
        TActuellesForm *actuelles = m_actuelles.obtenir();
        actuelles->setPatient(patientActuelles(sortie.sortants()), QLocale::system());
        actuelles->ShowModal();
    });
}

void Tprogramform::imprimerActuelles()
{
    m_boites.proteger([this] {
        // As for "Imprimer": a request made while a page is being produced
        // starts nothing and asks nothing. The window computed from the
        // entries shown when it opened, and they cannot change while it is
        // open: its page is the patient's.
        TBilanActuelles *page = bilan();
        if (!page || impressionEnCours() || !actuelles())
            return;
        if (!m_boites.confirmer(questionImprimer()))
            return;
        const TSortie sortie = resultatsAJour();
        if (!sortie.possible)
            return;
        page->setContenu(contenuBilan(sortie.sortants()));
        AvisImpression::imprimer(*page, m_boites);
        finirSiImpressionAbandonnee();
    });
}

void Tprogramform::enregistrerActuelles()
{
    m_boites.proteger([this] {
        TBilanActuelles *page = bilan();
        TActuellesForm *fenetre = actuelles();
        if (!page || !fenetre || impressionEnCours())
            return;
        const QString chemin =
            Dossier->demanderCheminActuelles(EditNOM->texte(), EditPRENOM->texte(), m_dateExamen, *fenetre);
        if (chemin.isEmpty())
            return;
        const TSortie sortie = resultatsAJour();
        if (!sortie.possible)
            return;
        page->setContenu(contenuBilan(sortie.sortants()));
        TDossierPatient::enregistrerPdf(*page, chemin, m_boites);
    });
}

TContenuBilan Tprogramform::contenuBilan()
{
    const TSortie sortie = resultatsAJour();
    return contenuBilan(sortie.sortants());
}

TContenuBilan Tprogramform::contenuBilan(const TResultatsAffiches *resultats) const
{
    TContenuBilan contenu;
    for (const TLigneFiche &l : TDossierPatient::lignesEntrees(textesFiche(resultats)))
        contenu.patient.push_back({l.legende, l.valeur, l.unite});
    const TActuellesForm *f = actuelles();
    if (!f)
        return contenu;
    // What the window shows, in its order: the band's entries, the table,
    // what a dose is adjusted on; an empty line of the window is none here.
    for (const TActuellesForm::TEntree &e : f->Entrees) {
        contenu.lignes.push_back(
            {e.legende->text(), e.champ->text().trimmed(), e.unites ? e.unites->currentText() : e.unite->text()});
    }
    const auto ligne = [&contenu](const TActuellesForm::TLigne &l) {
        const QString annee = l.annee ? l.annee->text() : QString();
        QString unite = l.unite->isVisible() ? l.unite->text() : QString();
        if (l.desindexe && !l.desindexe->text().isEmpty())
            unite += QStringLiteral(" ") + l.desindexe->text();
        contenu.lignes.push_back(
            {annee.isEmpty() ? l.nom->text() : l.nom->text() + QStringLiteral(" (") + annee + QLatin1Char(')'),
             l.valeur->text(), unite});
    };
    for (const TActuellesForm::TLigne &l : f->Lignes)
        ligne(l);
    // The three of the cystatin C when one is given, with their equations.
    const bool cystatine = !f->Entrees[TActuellesForm::entreeCystatine].champ->text().trimmed().isEmpty();
    if (cystatine) {
        for (const TActuellesForm::TLigne &l : f->LignesCystatine)
            ligne(l);
    }
    for (const TActuellesForm::TLigne &l : f->LignesPosologie)
        ligne(l);
    contenu.barres = f->Graphique->barres();
    // The warning first: the window's own, of the band's creatinine, or the
    // main window's on the entries of the results that go out; then the
    // window's lines.
    if (!f->LabelCause->text().isEmpty())
        contenu.remarques << f->LabelCause->text();
    else if (resultats && !resultats->avertissement.isEmpty())
        contenu.remarques << resultats->avertissement;
    for (const QLabel *label : {f->LabelCreatUtilisee, f->LabelCorpulence, f->LabelNote, f->LabelRisque}) {
        if (!label->text().isEmpty())
            contenu.remarques << label->text();
    }
    for (const TOHSymbLabel *l : f->LignesEquations) {
        if (!l->text().isEmpty())
            contenu.equations << l->text();
    }
    if (cystatine) {
        for (const TOHSymbLabel *l : f->LignesEquationsCystatine)
            contenu.equations << l->text();
    }
    // The grid when the window marks the patient's cell: an albuminuria and
    // a stage.
    if (f->Grille->contenu().celluleMarquee())
        contenu.grille = f->Grille->contenu();
    return contenu;
}

TPatientActuelles Tprogramform::patientActuelles()
{
    const TSortie sortie = resultatsAJour();
    return patientActuelles(sortie.sortants());
}

TPatientActuelles Tprogramform::patientActuelles(const TResultatsAffiches *resultats) const
{
    TPatientActuelles patient;
    if (!resultats || !resultats->entrees)
        return patient;
    patient.calcule = true;
    patient.entrees = *resultats->entrees;
    // The same computation as the one of the results, of the same entries,
    // with the creatinine given: written so that it reads back as that very
    // value.
    patient.calculer = [fiche = resultats->calcul.fiche, date = resultats->jour, examen = resultats->examen,
                        reglages = resultats->reglages, separateur = resultats->separateur](double creat) {
        TFichePatient avecCreat = fiche;
        avecCreat.TexteCreat = TexteCreatExact(creat, separateur);
        TCalculClairance calcul;
        TEstimationsActuelles estimations;
        estimations.calculees = calcul.Calculer(avecCreat, date, examen, reglages, separateur).Genre == icFait;
        estimations.clairances = calcul.Resultats();
        estimations.debits = calcul.ResultatsActuels();
        estimations.applicables = calcul.ActuelsApplicables();
        return estimations;
    };
    return patient;
}

QVector<TLigneFiche> Tprogramform::lignesActuelles(const TResultatsAffiches *resultats)
{
    // What "Équations actuelles" shows for the results that go out, whether
    // it was opened or not.
    TActuellesForm *actuelles = m_actuelles.obtenir();
    if (!actuelles)
        return {};
    actuelles->setPatient(patientActuelles(resultats), QLocale::system());
    QVector<TLigneFiche> lignes;
    for (const TLigneActuelle &l : actuelles->lignesCopie())
        lignes.push_back({l.legende, l.valeur, l.unite});
    return lignes;
}

QVector<TLigneFiche> Tprogramform::lignesInterpretation(const TResultatsAffiches *resultats)
{
    QVector<TLigneFiche> lignes;
    if (!resultats)
        return lignes;
    auto ans = [](int age) { return age > 1 || age < -1 ? QStringLiteral("ans") : QStringLiteral("an"); };
    const TCalculAffiche &c = resultats->calcul;
    lignes.push_back({QStringLiteral("Âge des cinq formules (année du calcul moins année de naissance)"),
                      QString::number(c.age), ans(c.age)});
    lignes.push_back({QStringLiteral("Âge des trois équations de laboratoire (révolu à l'examen)"),
                      QString::number(c.ageExamen), ans(c.ageExamen)});
    if (!resultats->avertissement.isEmpty())
        lignes.push_back({QStringLiteral("Avertissement"), resultats->avertissement, QString()});
    return lignes;
}

void Tprogramform::PopupMenu1Popup()
{
    m_boites.proteger([this] {
        if (impressionEnCours() ? abandonnerImpression() : m_boites.confirmer(questionQuitter())) {
            // A print given up ends the program once it has returned.
            if (m_finApresImpression)
                return;
            m_finDemandee = true;
            emit finDemandee();
        }
    });
}

bool Tprogramform::Chart1MouseWheel(QWheelEvent *)
{
    // The wheel never scrolls the chart.
    return true;
}

void Tprogramform::Chart1MouseDown(QMouseEvent *)
{
    // A press on the chart does nothing of its own: no click is made up in
    // its place (such a click would land on the chart and feed itself), and
    // zoom and panning are off.
}

void Tprogramform::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_dejaAffichee)
        return;
    m_dejaAffichee = true;
    Centrage::centrer(this);
    Chart1->setFocus(Qt::OtherFocusReason);
    Image10Click();
    m_annoncerResultats = true;
}

void Tprogramform::contextMenuEvent(QContextMenuEvent *event)
{
    // The window's context menu has no entries: opening it asks whether to quit.
    event->accept();
    PopupMenu1Popup();
}

void Tprogramform::closeEvent(QCloseEvent *event)
{
    // A close asked by the system ends the program without a question, save
    // while a sheet is being printed: the user says whether to give it up.
    bool fermer = true;
    if (!m_finDemandee)
        m_boites.proteger([this, &fermer] { fermer = abandonnerImpression(); });
    // A print given up: the program ends once it has returned.
    if (!fermer || m_finApresImpression) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
