// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The estimates as horizontal bars on one axis, over the stages of chronic
// kidney disease drawn as bands with their names; each bar named at its left
// and its value, as the table writes it, at its end. An estimate that does
// not apply has no bar but the reason where the bar would be. The names'
// column is as wide as the widest name, and a row is never less tall than a
// line of the names' font: a chart given its least height for its bars
// (hauteurMinimale) shows each whole, apart from the others. One function
// draws it into any rectangle of any painter, in logical pixels (so sharp at
// any pixel density); the widget only holds the bars.

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

struct TBarreStade
{
    QString nom;
    double valeur = 0.0; // the number the table writes, where the bar ends
    QColor couleur;
    QString absence; // why there is no bar; empty when there is one
    QString texte;   // the value as the table writes it

    bool operator==(const TBarreStade &autre) const
    {
        return nom == autre.nom && valeur == autre.valeur && couleur == autre.couleur && absence == autre.absence &&
               texte == autre.texte;
    }
};

class QFontMetricsF;
class QPainter;

namespace DessinStades {

// How the chart looks on its support: the texts' colours (names,
// graduation and values; the reasons where a bar is missing), the bars'
// outline, the fonts. Its parts' sizes are the window's pixels: on paper the
// painter is scaled.
struct TApparence
{
    QColor texte;
    QColor absence;
    QColor contourBarre;
    QFont police;
    QFont policeGrasse;
};

// The axis runs from 0 to this value (a multiple of 30, 120 at least).
int maximum(const QVector<TBarreStade> &barres);

// Where each part stands in `zone`, for `apparence`'s fonts and these bars.
struct TDisposition
{
    QRectF trace;       // the plot area: right of the names, above the graduation
    double largeurNoms; // the names' column, left of the plot area
    double pas;         // a row's height
    double hauteurBarre;
    int maximum; // the axis' end

    // Where a value stands on the axis.
    double abscisse(double valeur) const;
    // A row across the chart's width: its name, its bar or its reason.
    QRectF rangee(int rangee) const;
};
TDisposition disposition(const QRectF &zone, const TApparence &apparence, const QVector<TBarreStade> &barres);

// The least height of a chart of `nombreBarres` rows: a row a line of the
// names' font and a little more.
double hauteurMinimale(const TApparence &apparence, int nombreBarres);

// The rectangle of each bar (empty for one that does not apply).
QRectF rectangleBarre(const TDisposition &disposition, const QVector<TBarreStade> &barres, int rangee);

// The graduation's numbers as they are written (in `locale`, measured with
// `mesures`): a mark at each stage's limit and at the axis' end, which is
// always written; another is written only where it keeps clear of the one
// before it and of the end (a very large value crowds them to the left).
struct TGraduation
{
    double x;     // the mark
    QRectF boite; // the number's box; empty when it is not written
    QString texte;
};
QVector<TGraduation> graduations(const TDisposition &disposition, const QFontMetricsF &mesures, const QLocale &locale);

// The graduation's numbers are written in `locale`.
void dessiner(QPainter &painter, const QRectF &zone, const TApparence &apparence, const QVector<TBarreStade> &barres,
              const QLocale &locale);

// The chart's name for screen readers, with how many estimates it draws.
QString nom(int nombreBarres);

} // namespace DessinStades

class TGraphiqueStades : public QWidget
{
    Q_OBJECT

public:
    explicit TGraphiqueStades(QWidget *parent = nullptr);

    // The bars, and the chart's name with their number.
    void setBarres(const QVector<TBarreStade> &barres);
    const QVector<TBarreStade> &barres() const { return m_barres; }
    // On the window: white texts over the window's olive grey.
    static DessinStades::TApparence apparenceEcran();

    // Where each part stands, in the widget's pixels.
    DessinStades::TDisposition disposition() const;
    // Where a value stands on the axis, in the widget's pixels.
    double abscisse(double valeur) const;
    // The rectangle of each bar (empty for one that does not apply).
    QRectF rectangleBarre(int rangee) const;
    // The least height that holds the bars shown.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<TBarreStade> m_barres;
};
