// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop stack a test runs on (started by sur-pile, which names it in
// KALDIRON_PILE), what it lets a test send and how a test reads what it did:
// on X11 the X server's own account of the windows (xwininfo, xprop) and
// input through it (xdotool, XTEST); on Wayland the protocol the program
// spoke (its WAYLAND_DEBUG trace) and, under mutter, input through the
// compositor's remote desktop service, a virtual keyboard and pointer. Weston's
// headless backend has no seat at all: no input reaches any client there, nor
// any clipboard; the tests drive the program with Qt events made up inside it.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

struct TPile
{
    const char *nom;
    bool wayland;
    bool gestionnaire;  // a window manager or compositor that stacks the windows
    bool entree;        // input can be sent through the stack
    bool pressePapiers; // a clipboard another program can read
};

// The stack named by KALDIRON_PILE; null when the variable names none.
const TPile *pileCourante();

// Input: through the stack where it has a way in, else Qt events made up
// inside the program and sent to the widget under the point or with the
// keyboard.
class TEntree
{
public:
    virtual ~TEntree() = default;
    static std::unique_ptr<TEntree> pour(const TPile &pile);

    // Whether the input goes through the stack.
    virtual bool parLaPile() const = 0;
    // A click at a point of a top-level window (its client area).
    virtual void cliquer(QWidget *fenetre, QPoint point, bool droit = false) = 0;
    // A key, with Ctrl and Shift held where asked: "Escape", "Return", "F3",
    // "c", "s".
    virtual void touche(const char *nom, bool ctrlMaj = false) = 0;
};

// The X server's account of a window.
namespace X11 {
QRect geometrie(QWidget *fenetre);                    // client area, screen coordinates
QMargins cadre(QWidget *fenetre);                     // the window manager's frame (_NET_FRAME_EXTENTS)
QString propriete(QWidget *fenetre, const char *nom); // xprop's line
unsigned long transitoirePour(QWidget *fenetre);      // WM_TRANSIENT_FOR, 0 without one
// The program's top-level X windows from the bottom of the stacking order to
// the top: the window manager's list where there is one, else the root's
// children.
QList<unsigned long> empilement();
QString lancer(const QString &programme, const QStringList &arguments, int *statut = nullptr);
} // namespace X11

// What this process wrote on its standard error, sent to a file from the
// start (trace-<stack>.log in the test's build folder): on Wayland the protocol the program spoke
// (WAYLAND_DEBUG=client, set here); beside it, anything Qt or a library complained about.
class TTraceWayland
{
public:
    // Sends the standard error to the trace file and asks libwayland for its
    // trace; call before the application connects.
    static void capturer();
    static bool capturee();

    struct TFenetre
    {
        int objet = 0; // the xdg_toplevel's id
        QString titre;
        int parent = -1;       // index in fenetres() of its parent, -1 for none
        QList<QPoint> tampons; // sizes of the buffers attached to its surface
    };
    struct TPopup
    {
        int parent = -1; // index in fenetres()
        QRect ancre;     // the anchor rectangle asked for, in the parent's surface
        QPoint decalage;
    };

    // Read anew from the trace so far.
    void lire();
    const QList<TFenetre> &fenetres() const { return m_fenetres; }
    const QList<TPopup> &popups() const { return m_popups; }
    // Lines of the trace that are not protocol messages (what libraries wrote).
    const QStringList &autresLignes() const { return m_autres; }
    // Whether any request names that interface (a decoration, say).
    bool demande(const QString &interface) const;

private:
    QList<TFenetre> m_fenetres;
    QList<TPopup> m_popups;
    QStringList m_autres;
    QStringList m_lignes;
};
