#include "SeitenDruck.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include <memory>

namespace brenvik {

bool DokumentDrucken(const QTextDocument& dokument, QPagedPaintDevice& geraet) {
    QPainter maler;
    if (!maler.begin(&geraet)) return false;
    std::unique_ptr<QTextDocument> kopie(dokument.clone());
    // Laid out with the device's own font metrics, so that lines break as
    // they will be painted.
    kopie->documentLayout()->setPaintDevice(&geraet);

    // The reports set their last column near the right edge of the page; a
    // line that would not fit is not broken but the whole report is scaled
    // down to the page width, so that every column stays in place.
    QTextOption ohneUmbruch = kopie->defaultTextOption();
    const QTextOption mitUmbruch = ohneUmbruch;
    ohneUmbruch.setWrapMode(QTextOption::NoWrap);
    kopie->setDefaultTextOption(ohneUmbruch);
    const qreal breite = geraet.width(), hoehe = geraet.height();
    const qreal natuerlich = kopie->idealWidth();
    const qreal massstab = natuerlich > breite ? breite / natuerlich : 1.0;
    kopie->setDefaultTextOption(mitUmbruch);

    const QSizeF seite(breite / massstab, hoehe / massstab);
    kopie->setPageSize(seite);
    const int seiten = kopie->pageCount();
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < seiten; ++i) {
        if (i > 0 && !geraet.newPage()) return false;
        const QRectF ausschnitt(0, i * seite.height(), seite.width(), seite.height());
        maler.save();
        maler.scale(massstab, massstab);
        maler.translate(0, -ausschnitt.top());
        maler.setClipRect(ausschnitt);
        kontext.clip = ausschnitt;
        kopie->documentLayout()->draw(&maler, kontext);
        maler.restore();
    }
    return maler.end();
}

} // namespace brenvik
