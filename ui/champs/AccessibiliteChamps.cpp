// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibiliteChamps.h"

#include "Accessibilite.h"
#include "FlatComboBox.h"
#include "FlatEdit.h"
#include "FlatSpinEditInteger.h"

#include <QAbstractItemView>
#include <QKeySequence>

#include <cmath>

namespace {

// A read-only line of text: its text, caret and selection as the field has
// them; no editing.
class TAccessibleChampLecture : public TAccessibleTexteLu
{
public:
    TAccessibleChampLecture(TFlatEdit *champ, QAccessible::Role role)
        : TAccessibleTexteLu(champ, role)
    {}

    TFlatEdit *champ() const { return static_cast<TFlatEdit *>(widget()); }

    QString texteLu() const override { return champ()->text(); }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !champ()->hasSelectedText())
            return;
        *startOffset = champ()->selectionStart();
        *endOffset = *startOffset + int(champ()->selectedText().size());
    }
    int selectionCount() const override { return champ()->hasSelectedText() ? 1 : 0; }
    int cursorPosition() const override { return champ()->cursorPosition(); }

protected:
    QPoint origineTexte() const override
    {
        // QLineEdit keeps two pixels inside its text margins.
        return QPoint(champ()->textMargins().left() + 2, 0);
    }
};

class TAccessibleCompteur : public TAccessibleChampLecture, public QAccessibleValueInterface
{
public:
    explicit TAccessibleCompteur(TFlatSpinEditInteger *compteur)
        : TAccessibleChampLecture(compteur, QAccessible::SpinBox)
    {}

    TFlatSpinEditInteger *compteur() const { return static_cast<TFlatSpinEditInteger *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return TAccessibleChampLecture::interface_cast(type);
    }

    void setText(QAccessible::Text t, const QString &texte) override
    {
        if (t != QAccessible::Value) {
            TAccessibleChampLecture::setText(t, texte);
            return;
        }
        bool ok = false;
        const int v = texte.trimmed().toInt(&ok);
        if (ok)
            ecrire(v);
    }

    // QAccessibleValueInterface
    QVariant currentValue() const override { return compteur()->valeur(); }
    void setCurrentValue(const QVariant &valeur) override
    {
        bool ok = false;
        const double v = valeur.toDouble(&ok);
        if (ok && std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e9)
            ecrire(static_cast<int>(v));
    }
    QVariant maximumValue() const override { return compteur()->maximum(); }
    QVariant minimumValue() const override { return compteur()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // The actions: one step up or down, as the arrows; then the widget's own.
    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + TAccessibleChampLecture::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == increaseAction())
            compteur()->pas(1);
        else if (action == decreaseAction())
            compteur()->pas(-1);
        else
            TAccessibleChampLecture::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == increaseAction())
            return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
        if (action == decreaseAction())
            return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
        return TAccessibleChampLecture::keyBindingsForAction(action);
    }

private:
    // Only a value within the range is written; any other is refused.
    void ecrire(int v)
    {
        if (v >= compteur()->minimum() && v <= compteur()->maximum())
            compteur()->setText(QString::number(v));
    }
};

// A drop-down list: named by its caption, its choice read as its text, its
// open popup list as its one child.
class TAccessibleListe : public TAccessibleTexteLu
{
public:
    explicit TAccessibleListe(TFlatComboBox *liste)
        : TAccessibleTexteLu(liste, QAccessible::ComboBox)
    {}

    TFlatComboBox *liste() const { return static_cast<TFlatComboBox *>(widget()); }

    QString texteLu() const override { return liste()->currentText(); }

    QAccessible::State state() const override
    {
        QAccessible::State etat = TAccessibleTexteLu::state();
        etat.expandable = true;
        etat.hasPopup = true;
        const bool ouverte = liste()->view()->isVisible();
        etat.expanded = ouverte;
        etat.collapsed = !ouverte;
        return etat;
    }

    // The popup list is there while it is open: closed, its current item
    // would still read as focused beside the list itself.
    int childCount() const override { return liste()->view()->isVisible() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(liste()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        return childCount() == 1 && enfant && enfant->object() == liste()->view() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + TAccessibleTexteLu::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            TFlatComboBox *l = liste();
            Accessibilite::differer(l, [l] { l->showPopup(); });
            return;
        }
        TAccessibleTexteLu::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == showMenuAction() || action == pressAction())
            return {QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText)};
        return TAccessibleTexteLu::keyBindingsForAction(action);
    }

protected:
    QPoint origineTexte() const override { return QPoint(4, 0); }
};

QAccessibleInterface *fabrique(const QString &, QObject *objet)
{
    if (auto *compteur = qobject_cast<TFlatSpinEditInteger *>(objet))
        return new TAccessibleCompteur(compteur);
    if (auto *liste = qobject_cast<TFlatComboBox *>(objet))
        return new TAccessibleListe(liste);
    if (auto *champ = qobject_cast<TFlatEdit *>(objet); champ && champ->isReadOnly())
        return new TAccessibleChampLecture(champ, QAccessible::EditableText);
    return nullptr;
}

} // namespace

namespace AccessibiliteChamps {

void installer()
{
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    Q_UNUSED(installee);
}

} // namespace AccessibiliteChamps
