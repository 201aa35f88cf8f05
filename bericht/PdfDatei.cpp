/*
 * Paints a text document into a PDF through a QSaveFile, so the target changes only once every
 * page is painted and the file is committed. BerichtAlsPdf first renders a report into a fresh
 * document at the primary screen's logical dpi. Each failure returns a PdfErgebnis with ok false
 * and the reason.
 */
#include "PdfDatei.h"

#include "BerichtDokument.h"
#include "SeitenDruck.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QTextDocument>

namespace brenvik {

PdfErgebnis DokumentAlsPdf(const QTextDocument& dokument, const QString& datei,
                           const QString& titel) {
    PdfErgebnis r;
    QSaveFile datei_(datei);
    if (!datei_.open(QIODevice::WriteOnly)) {
        r.ursache = datei_.errorString();
        return r;
    }
    // The writer's block ends before commit, so the PDF writer is destroyed and has finished the
    // file before it can replace the target.
    bool gemalt;
    {
        QPdfWriter schreiber(&datei_);
        schreiber.setTitle(titel);
        schreiber.setCreator(QStringLiteral("Brenvik"));
        schreiber.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(kPdfRandLinks, kPdfRandOben, kPdfRandRechts, kPdfRandUnten),
                        QPageLayout::Millimeter));
        gemalt = DokumentDrucken(dokument, schreiber);
    }
    if (!gemalt) {
        // The temporary file is discarded, and the target keeps its old content. Without a device
        // error the reason given is the fixed painting text.
        datei_.cancelWriting();
        r.ursache = datei_.error() != QFileDevice::NoError
                        ? datei_.errorString()
                        : QStringLiteral("Die Seiten konnten nicht gezeichnet werden");
        return r;
    }
    if (!datei_.commit()) {
        r.ursache = datei_.errorString();
        return r;
    }
    r.ok = true;
    return r;
}

PdfErgebnis BerichtAlsPdf(const Bericht& bericht, const QString& datei, const QString& titel) {
    QTextDocument dokument;
    // Without a primary screen, 96 dpi is assumed for converting the tab stops.
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    BerichtInDokument(bericht, dokument, bildschirm ? bildschirm->logicalDotsPerInchX() : 96.0);
    return DokumentAlsPdf(dokument, datei, titel);
}

} // namespace brenvik
