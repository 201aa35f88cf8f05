#pragma once
// The modal calculator window until the toolbar form base takes its place:
// the toolbar strip (print, PDF, help, close), the heading strip and the
// calculator's frame below them.

#include <QApplication>
#include <QDialog>
#include <QIcon>

#include <memory>

class QAction;
class QToolButton;

namespace brenvik {

class TKPanel;

class TRechnerFenster : public QDialog {
    Q_OBJECT
public:
    // `titel` is the window's own caption ("Lohnsteuer-Berechnung").
    TRechnerFenster(const QString& titel, int hilfeKontext, QWidget* parent);

    // Heading C » W and window caption C · W from the caller's caption C,
    // and the caller's icon.
    void Beschriften(const QString& aufruferTitel, const QIcon& aufruferIcon);

    TKPanel* plBedienung;
    TKPanel* plUeberschrift;
    QAction* acSchliessen;
    QAction* acHilfe;
    QAction* acDrucken;
    QAction* acPDF;
    QAction* acPDFAnzeigen;
    QToolButton* tbtnAP;
    QToolButton* tbtnEsc;

protected:
    // Places the frame below the strips; the window keeps the size it needs.
    void setzeRahmen(QWidget* rahmen);
    // Runs once, when the window is first shown (the frame's FrameEnter).
    virtual void betreten() {}
    void showEvent(QShowEvent* e) override;

private:
    QString titel_;
    bool betreten_ = false;
};

// The common sequence of the window openers: creates the window over the
// active window (so that it is centred over its caller), names it in
// `offen` while it is open, sets its captions, lets `vorbereiten` initialise
// the frame, shows it modally and frees it when it closes, whatever happens.
template <class Fenster, class Vorbereiten>
void ZeigeModal(Fenster*& offen, const QString& aufruferTitel, const QIcon& aufruferIcon,
                Vorbereiten vorbereiten) {
    std::unique_ptr<Fenster> fenster(new Fenster(QApplication::activeWindow()));
    offen = fenster.get();
    struct Aufraeumen {
        Fenster*& offen;
        ~Aufraeumen() { offen = nullptr; }
    } aufraeumen{offen};
    fenster->Beschriften(aufruferTitel, aufruferIcon);
    vorbereiten(*fenster);
    fenster->exec();
}

} // namespace brenvik
