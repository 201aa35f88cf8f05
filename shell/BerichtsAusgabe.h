#pragma once
// Print and PDF output of a calculator window's report: the actions
// "Drucken", "PDF" and "Liste der PDF-Dokumente anzeigen", the print dialog,
// the save dialog of the PDF file and the PDF job around the print step.
// The report is rebuilt by the frame (Berechnung_als_RTF) and printed from
// its report view.

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QFileDialog;
class QTextDocument;
class QWidget;

namespace brenvik {

struct BerichtsQuelle {
    QString jobTitel;                               // "LSt-Berechnung"
    QString druckenHinweis;                         // tool tip of acDrucken
    QString pdfHinweis;                             // tool tip of acPDF
    bool druckenTaste = true;                       // F8 prints
    bool nachVorne = true;                          // window to the front after output
    std::function<void()> berichtAufbauen;          // the frame's Berechnung_als_RTF
    std::function<const QTextDocument*()> dokument; // the report view's text
    std::function<QString()> pdfDateiname;          // proposed name, without folder
};

class TBerichtsAusgabe : public QObject {
    Q_OBJECT
public:
    // The actions become the window's (their shortcuts work in it).
    TBerichtsAusgabe(QWidget* fenster, BerichtsQuelle quelle);

    // `Sender` acDrucken shows the print dialog; during a PDF job the report
    // goes to the PDF printer without one.
    void acDruckenExecute(QObject* Sender);
    void acPDFExecute(QObject* Sender);
    // The list of PDF documents is not offered; the action does nothing.
    void acPDFAnzeigenExecute(QObject*) {}

    QAction* acDrucken;
    QAction* acPDF;
    QAction* acPDFAnzeigen;
    // The save dialog while it is shown.
    QFileDialog* pdfSaveDialog = nullptr;

private:
    QWidget* fenster_;
    BerichtsQuelle quelle_;
};

} // namespace brenvik
