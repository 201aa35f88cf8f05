#pragma once
// Writes a report as a PDF file: A4 portrait, selectable text, the fonts
// embedded. The file appears only complete: it is written to a temporary
// file beside it, which replaces the target at the end.

#include "Berichtszeile.h"

#include <QString>

class QTextDocument;

namespace brenvik {

struct PdfErgebnis {
    bool ok = false;
    QString ursache; // why the file could not be written (system text)
};

// The printable area of our PDF pages: A4 less these margins (millimetres).
inline constexpr double kPdfRandLinks = 20, kPdfRandRechts = 15, kPdfRandOben = 15,
                        kPdfRandUnten = 15;

// `titel` becomes the document title (the print job's title).
PdfErgebnis DokumentAlsPdf(const QTextDocument& dokument, const QString& datei,
                           const QString& titel);

// The same for a report that has no window: rendered as the report view
// renders it. Needs a QGuiApplication (an offscreen one will do).
PdfErgebnis BerichtAlsPdf(const Bericht& bericht, const QString& datei, const QString& titel);

} // namespace brenvik
