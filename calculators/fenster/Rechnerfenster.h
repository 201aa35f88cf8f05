#pragma once
// The modal calculator window: the toolbar form with print, PDF and help for
// the window's report, the heading strip and the calculator's frame below.

#include "BerichtsAusgabe.h"
#include "KSymbolleisteCsezForm_2016.h"

#include <QApplication>
#include <QIcon>

#include <functional>
#include <memory>

class QAction;
class QTextEdit;

namespace brenvik {

// What the print and PDF actions of a window say and print under.
struct Druckangaben {
    QString jobTitel; // "LSt-Berechnung"
    QString druckenHinweis = QStringLiteral("Lohnabrechnung drucken");
    QString pdfHinweis;
    bool druckenTaste = true; // F8
};

class TRechnerFenster : public TKSymbolleisteCsezForm_2016 {
    Q_OBJECT
public:
    // `titel` is the window's own caption ("Lohnsteuer-Berechnung").
    TRechnerFenster(const QString& titel, int hilfeKontext, const Druckangaben& druck,
                    QWidget* parent);

    // Heading C » W and window caption C · W from the caller's caption C,
    // and the caller's icon.
    void Beschriften(const QString& aufruferTitel, const QIcon& aufruferIcon);

    // Fixes the window at the size its content needs now, never smaller
    // than before (FormCreate does it, and again once the frame has been
    // entered on the first show).
    void GroesseFestlegen();

    // The proposed name of the report's PDF file, without the folder.
    virtual QString PDFDateiname() const = 0;

    // The window's own close and help; Esc and F1 reach the toolbar's, which
    // do the same.
    QAction* acSchliessen;
    QAction* acHilfe;
    QAction* acDrucken;
    QAction* acPDF;
    QAction* acPDFAnzeigen;
    TBerichtsAusgabe* Ausgabe;

protected:
    // Places the frame below the strips. Its Berechnung_als_RTF and RichEdit1
    // serve print and PDF; its FrameEnter runs when the window is first shown.
    template <class Rahmen> void setzeRahmen(Rahmen* rahmen) {
        rahmenSetzen(
            rahmen, [rahmen] { rahmen->Berechnung_als_RTF(); },
            [rahmen] { return rahmen->RichEdit1; }, [rahmen] { rahmen->FrameEnter(); });
    }
    // The creation steps of every calculator window, once its frame is
    // placed: toolbar and optics, icons, shortcuts, the PDF action where the
    // driver is installed, the focus colour of every input of `rahmen`
    // except `ohneFarbe`, and the window's fixed size. The partner brand's
    // optics hide search and help where `partnerSucheAusblenden`.
    void FormCreate(QWidget* rahmen, bool partnerSucheAusblenden,
                    const QList<QWidget*>& ohneFarbe = {});
    void showEvent(QShowEvent* e) override;

private:
    void rahmenSetzen(QWidget* rahmen, std::function<void()> berichtAufbauen,
                      std::function<QTextEdit*()> bericht, std::function<void()> betreten);

    QString titel_;
    std::function<void()> berichtAufbauen_, betreten_;
    std::function<QTextEdit*()> bericht_;
    bool gezeigt_ = false;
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
