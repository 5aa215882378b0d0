#include "Images.h"

#include "Fonds.h"
#include "Icones.h"
#include "LettresEnRelief.h"
#include "MoteurIcone.h"

#include <QPainter>

#include <functional>

namespace {
const QString nomDuProgramme = QStringLiteral("KALDIRON");

struct Fiche
{
    TImage image;
    QSize taille;
    bool opaque;
    std::function<void(QPainter &, const QRectF &)> dessin; // in natural-size coordinates
};

void enRose(QPainter &p, const QRectF &r)
{
    TLettresEnRelief::peindre(p, r, nomDuProgramme, TLettresEnRelief::rose());
}

const Fiche &fiche(TImage image)
{
    static const Fiche fiches[] = {
        {TImage::EnteteProgramme, {465, 89}, false, [](QPainter &p, const QRectF &r) { enRose(p, r.adjusted(8, 4, -8, -2)); }},
        {TImage::DisqueFond, {321, 321}, true, [](QPainter &p, const QRectF &) { TFonds::disqueFond(p); }},
        {TImage::IconeNouveau, {48, 48}, false, [](QPainter &p, const QRectF &) { TIcones::nouveau(p); }},
        {TImage::IconeCalculer, {48, 48}, false, [](QPainter &p, const QRectF &) { TIcones::calculer(p); }},
        {TImage::IconeImprimer, {48, 48}, false, [](QPainter &p, const QRectF &) { TIcones::imprimer(p); }},
        {TImage::IconeFormules, {48, 48}, false, [](QPainter &p, const QRectF &) { TIcones::formules(p); }},
        {TImage::IconeAPropos, {48, 48}, false, [](QPainter &p, const QRectF &) { TIcones::aPropos(p); }},
        {TImage::IconeQuitter, {48, 48}, false, [](QPainter &p, const QRectF &) { TIcones::quitter(p); }},
        {TImage::EnteteFormules, {367, 65}, false, [](QPainter &p, const QRectF &r) { enRose(p, r.adjusted(6, 3, -6, -2)); }},
        {TImage::FondFormules, {320, 320}, true, [](QPainter &p, const QRectF &) { TFonds::fondFormules(p); }},
        {TImage::EntetePropos, {306, 45}, false, [](QPainter &p, const QRectF &r) { enRose(p, r.adjusted(4, 2, -4, -1)); }},
        {TImage::EmblemePropos, {105, 105}, true, [](QPainter &p, const QRectF &) { TFonds::emblemePropos(p); }},
        {TImage::BanniereRapport, {465, 89}, true,
         [](QPainter &p, const QRectF &r) {
             p.fillRect(r, Qt::white);
             TLettresEnRelief::peindre(p, r.adjusted(10, 5, -10, -3), nomDuProgramme, TLettresEnRelief::rouge());
         }},
        {TImage::IconeApplication, {256, 256}, false, [](QPainter &p, const QRectF &) { TIcones::application(p); }},
    };
    for (const Fiche &f : fiches) {
        if (f.image == image)
            return f;
    }
    return fiches[0];
}
} // namespace

QSize TImages::taille(TImage image)
{
    return fiche(image).taille;
}

bool TImages::opaque(TImage image)
{
    return fiche(image).opaque;
}

void TImages::peindre(TImage image, QPainter &painter, const QRectF &cible)
{
    const Fiche &f = fiche(image);
    if (cible.isEmpty())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(cible.topLeft());
    painter.scale(cible.width() / f.taille.width(), cible.height() / f.taille.height());
    const QRectF naturel(QPointF(0, 0), QSizeF(f.taille));
    painter.setClipRect(naturel, Qt::IntersectClip);
    f.dessin(painter, naturel);
    painter.restore();
}

QPixmap TImages::pixmap(TImage image, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 0)
        devicePixelRatio = 1.0;
    const QSize logique = taille(image);
    QPixmap resultat(QSize(qRound(logique.width() * devicePixelRatio), qRound(logique.height() * devicePixelRatio)));
    resultat.setDevicePixelRatio(devicePixelRatio);
    resultat.fill(Qt::transparent);
    QPainter painter(&resultat);
    peindre(image, painter, QRectF(QPointF(0, 0), QSizeF(logique)));
    painter.end();
    return resultat;
}

QIcon TImages::icone(TImage image)
{
    return QIcon(new TMoteurIcone(image));
}
