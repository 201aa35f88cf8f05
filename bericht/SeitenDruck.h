#pragma once
// Lays a rich-text report out on a paged device (a printer or a PDF writer)
// and paints it page after page: one code path for paper and PDF.

class QPagedPaintDevice;
class QTextDocument;

namespace brenvik {

// Paints a copy of `dokument` over the whole printable area of `geraet`,
// starting a new page wherever the text of the previous one ends. The tab
// stops of the document are those of the screen (as the report view shows
// them); they are scaled to the device. A report wider than the page is
// scaled down to its width as a whole. False when the device cannot be
// painted on or does not finish the job.
bool DokumentDrucken(const QTextDocument& dokument, QPagedPaintDevice& geraet);

} // namespace brenvik
