// SPDX-License-Identifier: GPL-3.0-or-later
// The warning of the results on the sheet saved as PDF (the very page
// "Imprimer" prints): in the free space under the results, centred, in its
// ink; the rest of the page where it was; nothing there for an ordinary
// patient.

#include "tests/impression/Dossier.h"

#include "tests/impression/PdfLu.h"
#include "ui/champs/FlatMaskEdit.h"

#include <QImage>
#include <QLabel>

using namespace RapportDeTest;

namespace {

// The free space under the results and above the credit, in mm from the
// paper's corner.
const QRectF sousLesResultats(margeGauche + 14.82, margeHaut + 202.94 + 5 * 6.35, 173.83, 264.32 - 202.94 - 5 * 6.35);

// The pixels of the page (100 dpi) in a rectangle given in mm that are not
// white, and those of them that are of the warning's ink (a dark amber).
struct TEncre
{
    int autres = 0;
    int ambre = 0;
};

TEncre encre(const QImage &page, const QRectF &mm)
{
    const double pixelsParMm = page.width() / 210.0;
    TEncre e;
    for (int y = int(mm.top() * pixelsParMm); y < int(mm.bottom() * pixelsParMm); ++y) {
        for (int x = int(mm.left() * pixelsParMm); x < int(mm.right() * pixelsParMm); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240)
                continue;
            // The glyphs' edges blend with the white: amber is any pixel whose
            // red stands above its blue, by more than a grey's.
            if (c.red() >= c.blue() + 4)
                ++e.ambre;
            else
                ++e.autres;
        }
    }
    return e;
}

TEST_F(Dossier, LAvertissementSImprimeSousLesResultatsSansRienDeplacer)
{
    const QString ordinaire = QDir(dossier.path()).filePath(QStringLiteral("ordinaire.pdf"));
    dialogue.repondre(ordinaire);
    enregistrer();
    ASSERT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    const TPdfLu sans(ordinaire);
    ASSERT_TRUE(sans.valide()) << sans.erreur().toStdString();
    const QImage pageSans = TPdfLu::image(ordinaire);
    ASSERT_FALSE(pageSans.isNull());
    const TEncre vide = encre(pageSans, sousLesResultats);
    EXPECT_EQ(vide.autres + vide.ambre, 0) << "nothing under the results of an ordinary patient";

    // A year left at three digits: 2026 − 195.
    fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/195 "));
    const QString averti = QDir(dossier.path()).filePath(QStringLiteral("averti.pdf"));
    dialogue.repondre(averti);
    enregistrer();
    ASSERT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    const QString texte = fenetre->LabelAvertissement->text();
    ASSERT_TRUE(texte.startsWith(QStringLiteral("Âge de 1"))) << texte.toStdString();
    EXPECT_EQ(rapport->QRLabel44->text(), texte);
    const TPdfLu avec(averti);
    ASSERT_TRUE(avec.valide()) << avec.erreur().toStdString();

    // The line, whole, centred on the page's lines, in the free space.
    // poppler cuts words at the group separator's narrow blank too.
    QString lu = texte;
    lu.replace(QLocale::system().groupSeparator(), QStringLiteral(" "));
    const QVector<TMotLu> mots = avec.chercherLigne(lu, margeHaut + 237.69, 0.5);
    ASSERT_FALSE(mots.isEmpty()) << avec.texte().toStdString();
    const double milieu = (mots.first().boite.left() + mots.last().boite.right()) / 2;
    EXPECT_NEAR(milieu, margeGauche + 14.82 + 173.83 / 2, 0.5);
    for (const TMotLu &m : mots)
        EXPECT_TRUE(sousLesResultats.contains(m.boite)) << m.texte.toStdString();
    const QImage pageAvec = TPdfLu::image(averti);
    pageAvec.save(sortie(QStringLiteral("dossier-avertissement.png")));
    const TEncre ligne = encre(pageAvec, sousLesResultats);
    EXPECT_GT(ligne.ambre, 100) << "in its ink";
    EXPECT_EQ(ligne.autres, 0);

    // Every word of the fixed texts where it was: the captions, the units,
    // the title, the credit (the values are those of the new entries).
    const QStringList fixes = {QStringLiteral("Nom"), QStringLiteral("BJORNSSON"), QStringLiteral("ml/min"),
                               QStringLiteral("Logiciel"), QStringLiteral("sérique")};
    for (const QString &mot : fixes) {
        QVector<QRectF> avant, apres;
        for (const TMotLu &m : sans.mots())
            if (m.texte == mot)
                avant << m.boite;
        for (const TMotLu &m : avec.mots())
            if (m.texte == mot && !sousLesResultats.contains(m.boite))
                apres << m.boite;
        ASSERT_FALSE(avant.isEmpty()) << mot.toStdString();
        EXPECT_EQ(avant, apres) << mot.toStdString();
    }
}

} // namespace
