/*
 * Connects a calculator window's three output actions to the print and PDF steps. A print runs in
 * a fixed order: choose the printer, show the dialog if needed, rebuild the report through the
 * source's callback, then print its document. A PDF job wraps that same print step: the save
 * dialog chooses the file, PDF_Ein starts the job, PDF mode makes the print step pick the PDF
 * printer without a dialog, and PDF_Aus ends the job. The global PDF mode is the state shared by
 * both methods.
 */
#include "BerichtsAusgabe.h"

#include "Druckausgabe.h"
#include "KLogger.h"
#include "KTools_PDF.h"
#include "Meldung.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QPrinter>
#include <QWidget>

namespace brenvik {

TBerichtsAusgabe::TBerichtsAusgabe(QWidget* fenster, BerichtsQuelle quelle)
    : QObject(fenster), fenster_(fenster), quelle_(std::move(quelle)) {
    // Each action is owned by the window and added to it; the window shortcut context makes its
    // key work anywhere in that window but not in other windows.
    auto aktion = [&](const char* name, const QString& text, const QString& hinweis,
                      const QKeySequence& taste) {
        auto* a = new QAction(text, fenster);
        a->setObjectName(QLatin1String(name));
        if (!hinweis.isEmpty()) a->setToolTip(hinweis);
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
        fenster->addAction(a);
        return a;
    };
    // An empty key sequence leaves acDrucken without a shortcut when the source turns F8 off.
    acDrucken = aktion("acDrucken", QStringLiteral("Drucken"), quelle_.druckenHinweis,
                       quelle_.druckenTaste ? QKeySequence(Qt::Key_F8) : QKeySequence());
    acPDF = aktion("acPDF", QStringLiteral("PDF"), quelle_.pdfHinweis,
                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    acPDFAnzeigen = aktion("acPDFAnzeigen", QStringLiteral("Liste der PDF-Dokumente anzeigen"), {},
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(acDrucken, &QAction::triggered, this, [this] { acDruckenExecute(acDrucken); });
    connect(acPDF, &QAction::triggered, this, [this] { acPDFExecute(acPDF); });
    connect(acPDFAnzeigen, &QAction::triggered, this,
            [this] { acPDFAnzeigenExecute(acPDFAnzeigen); });
}

void TBerichtsAusgabe::acDruckenExecute(QObject* Sender) {
    // Outside a PDF job the default printer is used; during one, the PDF printer is chosen only if
    // it is among the installed printers, otherwise the default printer stays.
    QString drucker = StandardDrucker();
    if (PDF_Modus())
        for (const QString& name : InstallierteDrucker())
            if (name == QLatin1String(kPDFDrucker)) {
                drucker = name;
                break;
            }
    DruckErgebnis r;
    if (Sender == acDrucken) {
        QPrinter papier(QPrinter::HighResolution);
        DruckerVorbereiten(papier, drucker);
        // A cancelled dialog returns before the report is rebuilt, so nothing is built or printed.
        if (!DruckDialogZeigen(papier, fenster_)) return;
        quelle_.berichtAufbauen();
        r = AuftragDrucken(*quelle_.dokument(), papier, quelle_.jobTitel);
    } else {
        quelle_.berichtAufbauen();
        r = AuftragDrucken(*quelle_.dokument(), drucker, quelle_.jobTitel);
    }
    // A failed print is logged and shown, and the window is still brought forward below.
    if (!r.ok) {
        LogError(QStringLiteral("acDruckenExecute: ") + r.fehler, fenster_);
        ZeigeFehlermeldung(r.fehler);
    }
    if (quelle_.nachVorne) {
        fenster_->raise();
        fenster_->activateWindow();
    }
}

void TBerichtsAusgabe::acPDFExecute(QObject* Sender) {
    QString datei;
    {
        // Made for each job: a dialog kept open in the background would go
        // on watching its last folder.
        QFileDialog dialog(fenster_);
        dialog.setObjectName(QStringLiteral("pdfSaveDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setNameFilter(QStringLiteral("PDF-Dateien (*.PDF *.pdf)"));
        // The program asks its own overwrite question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(QStringLiteral("Berechnung1"));
        dialog.setDirectory(PDF_StandardOrdner());
        dialog.selectFile(quelle_.pdfDateiname());
        // The pointer is valid only while exec runs and is reset before the dialog object is
        // destroyed at the end of this block.
        pdfSaveDialog = &dialog;
        const bool gewaehlt = dialog.exec() == QDialog::Accepted;
        pdfSaveDialog = nullptr;
        if (!gewaehlt) return;
        datei = dialog.selectedFiles().value(0);
    }
    if (datei.isEmpty()) return;
    // A name with a dot of its own ("Dr. Meier") gets no extension from the
    // dialog.
    if (!datei.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        datei += QStringLiteral(".pdf");
    // A true result stops here, before any PDF job is started.
    if (PDF_DateiPruefen(datei)) return;
    bool ein = false;
    try {
        ein = PDF_Ein(fenster_, datei, datei);
    } catch (const TPDFFehler& f) {
        PDF_Aus(nullptr); // nothing to release but a terminal-server marker
        ZeigeFehlermeldung(QString::fromUtf8(f.what()));
        return;
    }
    if (ein) {
        PDF_Status(QStringLiteral("PDF-Dokument erstellen..."));
        // Must be set before the print step, because acDruckenExecute reads PDF_Modus to choose
        // the PDF printer.
        PDF_ModusSetzen(true);
        try {
            acDruckenExecute(Sender);
        } catch (const std::exception& e) {
            LogException(QStringLiteral("acPDFExecute: "), e);
        }
        // Pending events are handled before PDF_Aus closes the job.
        QCoreApplication::processEvents();
    }
    // Runs whether or not PDF_Ein succeeded, and resets PDF mode in both cases.
    PDF_Aus(fenster_);
    PDF_ModusSetzen(false);
    if (quelle_.nachVorne) {
        fenster_->raise();
        fenster_->activateWindow();
    }
}

} // namespace brenvik
