#pragma once
// Renders a calculator's report into rich text: the one place that turns
// report lines into fonts, tab stops and alignment, for the screen view,
// printing and PDF alike.

#include "Berichtszeile.h"

class QTextDocument;

namespace brenvik {

// Replaces the document's content by the report. `dpi` converts the tab
// stops (points) into the document's pixels.
void BerichtInDokument(const Bericht& bericht, QTextDocument& dokument, double dpi);

} // namespace brenvik
