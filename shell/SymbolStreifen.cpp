// The icon strips of both optics, drawn on a 16-unit grid so that every
// size comes out sharp. Places the program does not use stay transparent.

#include "ImageForm.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace brenvik {

namespace {

// One optics' palette: primaer for bodies, akzent for highlights, warnung for red marks, grau for
// outlines, ordner for folders, as the cases of zeichne use them.
struct Farben {
    QColor primaer, akzent, warnung, grau, ordner;
};

// Palette for the resource "IMAGES_KELVANTA"; SymbolStreifen picks it by that name.
const Farben kKelvanta{QColor(0x1F, 0x3A, 0x68), QColor(0x1E, 0x9E, 0x8F), QColor(0xC0, 0x39, 0x2B),
                       QColor(0x6B, 0x77, 0x8C), QColor(0xE8, 0xB8, 0x4A)};
// Palette for the resource "IMAGES_MORVANA", with the same five roles in the same order.
const Farben kMorvana{QColor(0x2F, 0x5D, 0x3A), QColor(0xE0, 0x80, 0x1F), QColor(0xB0, 0x3A, 0x2E),
                      QColor(0x6E, 0x7B, 0x6E), QColor(0xD9, 0xA4, 0x41)};

// Round caps and joins keep line ends soft when the 16-unit drawing is scaled down to small pixel
// sizes.
QPen linie(const QColor& c, qreal breite = 1) {
    return QPen(c, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A white sheet with its top-right corner cut off. The cut is 30 percent of the width, so a
// 10-wide sheet loses a 3 by 3 corner. Pen and brush stay set afterwards, and callers replace them
// as needed.
void seite(QPainter& p, const Farben& f, const QRectF& r) {
    QPainterPath pfad;
    const qreal ecke = r.width() * 0.3;
    pfad.moveTo(r.left(), r.top());
    pfad.lineTo(r.right() - ecke, r.top());
    pfad.lineTo(r.right(), r.top() + ecke);
    pfad.lineTo(r.right(), r.bottom());
    pfad.lineTo(r.left(), r.bottom());
    pfad.closeSubpath();
    p.setPen(linie(f.grau, 0.8));
    p.setBrush(Qt::white);
    p.drawPath(pfad);
}

// A sheet shifted 3.5 units right, with a coloured "PDF" band across its lower half that sticks
// out past the sheet's left edge. `versatz` moves the whole symbol, which symPDFListe uses to
// stack two.
void pdf(QPainter& p, const Farben& f, const QColor& band, const QPointF& versatz) {
    seite(p, f, QRectF(versatz.x() + 3.5, versatz.y() + 1, 10, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(QRectF(versatz.x() + 1, versatz.y() + 7.5, 11, 5.5), 1, 1);
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setBold(true);
    schrift.setPixelSize(5);
    p.setFont(schrift);
    p.setPen(Qt::white);
    p.drawText(QRectF(versatz.x() + 1, versatz.y() + 7.5, 11, 5.5), Qt::AlignCenter,
               QStringLiteral("PDF"));
}

// Draws symbol `index` in a 16 by 16 unit square; the caller has already translated and scaled the
// painter. An index with no case, and not in the tree list, leaves its square untouched, so it
// stays transparent.
void zeichne(QPainter& p, int index, const Farben& f) {
    p.setBrush(Qt::NoBrush);
    switch (index) {
    case symDrucken:
        p.setPen(linie(f.grau, 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setPen(Qt::NoPen);
        p.setBrush(f.primaer);
        p.drawRoundedRect(QRectF(1, 6, 14, 6.5), 1.5, 1.5);
        p.setBrush(f.akzent);
        p.drawEllipse(QRectF(11.5, 7.3, 1.8, 1.8));
        p.setPen(linie(f.grau, 0.8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 10, 8, 5));
        p.setPen(linie(f.grau, 0.7));
        p.drawLine(QPointF(5.5, 12), QPointF(10.5, 12));
        p.drawLine(QPointF(5.5, 13.5), QPointF(9, 13.5));
        break;
    case symHilfe: {
        p.setPen(Qt::NoPen);
        p.setBrush(f.akzent);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setBold(true);
        schrift.setPixelSize(11);
        p.setFont(schrift);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case symBeenden:
        p.setPen(Qt::NoPen);
        p.setBrush(f.warnung);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
        p.setPen(linie(Qt::white, 2));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    case symPDF:
        pdf(p, f, f.warnung, {});
        break;
    case symPDFPartner:
        pdf(p, f, f.akzent, {});
        break;
    case symTaschenrechner:
        p.setPen(Qt::NoPen);
        p.setBrush(f.primaer);
        p.drawRoundedRect(QRectF(2.5, 1, 11, 14), 1.5, 1.5);
        p.setBrush(QColor(0xDD, 0xF2, 0xEE));
        p.drawRect(QRectF(4, 2.5, 8, 3));
        p.setBrush(Qt::white);
        // A 3 by 3 key grid with columns starting at 4, 6.9 and 9.8, so the last 2-wide key ends
        // at 11.8, inside the display above it (4 to 12).
        for (int z = 0; z < 3; ++z)
            for (int s = 0; s < 3; ++s)
                p.drawRect(QRectF(4 + s * 2.9, 7 + z * 2.6, 2, 1.8));
        break;
    case symSuche:
        p.setPen(linie(f.akzent, 2.5));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        p.setPen(linie(f.primaer, 1.8));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
        break;
    case symArbeitsplatz:
        p.setPen(Qt::NoPen);
        // Four 6-unit tiles in a 2 by 2 grid, 7 units apart: i % 2 gives the column and i / 2 the
        // row. The last tile, bottom right, takes the accent colour.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i == 3 ? f.akzent : f.primaer);
            p.drawRoundedRect(QRectF(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6), 1, 1);
        }
        break;
    case symTextverarbeitung:
        seite(p, f, QRectF(2, 1, 10, 14));
        p.setPen(linie(f.grau, 0.8));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(4, 5 + i * 2.3), QPointF(i == 3 ? 7 : 10, 5 + i * 2.3));
        p.setPen(linie(f.akzent, 2.2));
        p.drawLine(QPointF(8.5, 13.5), QPointF(14.5, 7.5));
        break;
    case symLogger:
        // Four rows 3.4 units apart, each a square bullet and a line; only the first bullet uses
        // the accent colour.
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(i == 0 ? f.akzent : f.primaer);
            p.drawRect(QRectF(1.5, 2 + i * 3.4, 2.2, 2.2));
            p.setPen(linie(f.grau, 1.2));
            p.drawLine(QPointF(5.5, 3.1 + i * 3.4), QPointF(14.5, 3.1 + i * 3.4));
        }
        break;
    case symHardcopy:
        p.setPen(Qt::NoPen);
        p.setBrush(f.primaer);
        p.drawRoundedRect(QRectF(1, 2, 14, 9.5), 1, 1);
        p.setBrush(QColor(0xDD, 0xF2, 0xEE));
        p.drawRect(QRectF(2.3, 3.3, 11.4, 6.9));
        p.setBrush(f.grau);
        p.drawRect(QRectF(7, 11.5, 2, 2));
        p.drawRoundedRect(QRectF(4, 13.3, 8, 1.7), 0.8, 0.8);
        break;
    // Two PDF symbols stacked. The grey one comes first, up and to the left; the red one is
    // painted over it, down and to the right.
    case symPDFListe:
        pdf(p, f, f.grau, {-1, -0.5});
        pdf(p, f, f.warnung, {1.5, 0.8});
        break;
    default: {
        // The tree view's symbols: folders, a document and a person.
        bool baum = false;
        // Only the indices in this list get a tree symbol; any other returns at the check below,
        // leaving its square transparent.
        for (int i : {37, 47, 118, 183, 119, 138, 139, 11,  13, 127, 16,  80, 30,  112, 184,
                      59, 60, 15,  165, 196, 194, 32,  130, 53, 121, 193, 23, 192, 297, 48})
            baum = baum || i == index;
        if (!baum) return;
        // The remainder by 4 picks the shape: 0 and 1 a folder, 2 a document, 3 a person. For
        // example, 48 gives the plain folder, 37 the lighter folder, 118 a document and 183 a
        // person.
        switch (index % 4) {
        case 0:
        case 1:
            p.setPen(Qt::NoPen);
            // The tab is drawn first and darker, so it peeks out above the folder body.
            p.setBrush(f.ordner.darker(115));
            p.drawRoundedRect(QRectF(1, 3, 6, 3), 1, 1);
            // Remainder 0 draws the body in the plain folder colour and remainder 1 in a lighter
            // shade, which keeps the two folder kinds apart.
            p.setBrush(index % 4 == 0 ? f.ordner : f.ordner.lighter(115));
            p.drawRoundedRect(QRectF(1, 4.5, 14, 9.5), 1, 1);
            break;
        case 2:
            seite(p, f, QRectF(3, 1, 10, 14));
            p.setPen(linie(f.primaer, 0.8));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(5, 6 + i * 2.5), QPointF(11, 6 + i * 2.5));
            break;
        default:
            p.setPen(Qt::NoPen);
            p.setBrush(f.primaer);
            p.drawEllipse(QRectF(5, 1.5, 6, 6));
            p.drawRoundedRect(QRectF(2.5, 8.5, 11, 6.5), 3, 3);
            break;
        }
    }
    }
}

} // namespace

// Returns a strip of kSymbolAnzahl square symbols of `groesse` pixels placed side by side, with
// symbol i at x = i * groesse. An unknown resource name, or a size of 0 or less, gives a null
// pixmap. Each resource and size is drawn once and then served from a function-static cache for
// the rest of the run.
QPixmap SymbolStreifen(const QString& ressource, int groesse) {
    static QHash<QString, QPixmap> zwischenspeicher;
    const Farben* farben = ressource == QLatin1String("IMAGES_KELVANTA")  ? &kKelvanta
                           : ressource == QLatin1String("IMAGES_MORVANA") ? &kMorvana
                                                                          : nullptr;
    if (!farben || groesse <= 0) return {};
    // A key such as "IMAGES_MORVANA/24". Each size has its own entry because symbols are drawn at
    // that size, not scaled from one picture.
    const QString schluessel = ressource + QLatin1Char('/') + QString::number(groesse);
    if (auto it = zwischenspeicher.constFind(schluessel); it != zwischenspeicher.constEnd())
        return *it;
    QPixmap streifen(groesse * kSymbolAnzahl, groesse);
    // The transparent background means squares without a symbol show nothing.
    streifen.fill(Qt::transparent);
    QPainter p(&streifen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < kSymbolAnzahl; ++i) {
        // save and restore keep each symbol's translate and scale from adding up over the loop.
        p.save();
        p.translate(i * groesse, 0);
        // Maps the 16-unit grid onto the square: at 24 pixels, one unit is 1.5 pixels.
        p.scale(groesse / 16.0, groesse / 16.0);
        zeichne(p, i, *farben);
        p.restore();
    }
    // The painter must finish before the pixmap is copied into the cache.
    p.end();
    zwischenspeicher.insert(schluessel, streifen);
    return streifen;
}

} // namespace brenvik
