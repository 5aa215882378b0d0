// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

class QEnterEvent;

// A link label: it shows its text in its normal font and colour, and while
// the mouse is over it in its hover colour, underlined (same text, same
// alignment). The cursor is a pointing hand at all times. A left click hands
// the target, trimmed of leading and trailing blanks, to the desktop
// (QDesktopServices::openUrl); the desktop's answer is not looked at.
// Right clicks and context-menu requests are left to the window.
//
// From the keyboard: a window that makes it a tab stop (setFocusPolicy) lets
// Return, Enter or Space do what a left click does (a held key once, not at
// every repeat of the keyboard); while it has the focus
// it shows its hover style, so that the focus is seen. To screen readers it
// is a link whose press action does what a click does.
//
// The normal style is given with setFont() (or setPolice()) and setCouleur();
// the hover style is derived from it.
class TAsUrlLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TAsUrlLabel(QWidget *parent = nullptr);

    QString cible() const { return m_cible; }
    void setCible(const QString &cible);

    QFont police() const { return m_police; }
    void setPolice(const QFont &police);

    QColor couleur() const { return m_couleur; }
    void setCouleur(const QColor &couleur);

    QColor couleurSurvol() const { return m_couleurSurvol; }
    void setCouleurSurvol(const QColor &couleur);

    bool survole() const { return m_survole; }

    // What a left click does: the trimmed target to the desktop.
    void ouvrirCible() const;
    // A click's whole effect: the target opened, then clique().
    void activer();

signals:
    // After a left click has handed the target to the desktop.
    void clique();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void appliquerStyle();

    QString m_cible;
    QFont m_police;
    QColor m_couleur = Qt::black;
    QColor m_couleurSurvol = Qt::blue;
    bool m_survole = false;
    bool m_appliquant = false;
    bool m_gauchePresse = false;
};
