/*
 * Mini-job window: the shared calculator window with the mini-job calculator's caption, help
 * context 6040 and print texts, and the mini-job frame as its content. The PDF name comes from the
 * frame's calculator, and ZeigeMiniJobBerechnung initialises the frame before the modal show.
 */
#include "MiniJob.h"

#include "FrMiniJb.h"

namespace brenvik {

TMiniJobBerechnung* MiniJobBerechnung = nullptr;

namespace {
Druckangaben druckangaben() {
    Druckangaben d;
    d.jobTitel = QStringLiteral("Mini-Jobs");
    d.pdfHinweis = QStringLiteral("Ausgabe der Minijob-Abrechnung in ein PDF-Dokument");
    return d;
}
} // namespace

TMiniJobBerechnung::TMiniJobBerechnung(QWidget* parent)
    : TRechnerFenster(QString::fromUtf8(MiniJobRechner::kFensterTitel.data(),
                                        qsizetype(MiniJobRechner::kFensterTitel.size())),
                      kHilfeKontext, druckangaben(), parent) {
    setObjectName(QStringLiteral("MiniJobBerechnung"));
    FrameMiniJobs1 = new TFrameMiniJobs(this);
    // The minimum width enters the size hint from which FormCreate fixes the window width.
    FrameMiniJobs1->setMinimumWidth(900);
    setzeRahmen(FrameMiniJobs1);
    FormCreate(FrameMiniJobs1, true);
}

// Asks the frame's calculator, so the name follows the current inputs at the moment of printing.
QString TMiniJobBerechnung::PDFDateiname() const {
    return QString::fromStdString(FrameMiniJobs1->Rechner().pdfDateiname());
}

void ZeigeMiniJobBerechnung(const QString& aufruferTitel, const QIcon& aufruferIcon) {
    ZeigeModal(MiniJobBerechnung, aufruferTitel, aufruferIcon,
               [](TMiniJobBerechnung& w) { w.FrameMiniJobs1->Initialisieren(); });
}

} // namespace brenvik
