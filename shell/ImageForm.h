#pragma once
// Shared image store of the windows: ImageList1 (16 x 16), TV_ImageList,
// ImageList32 and ImageList48, filled from the icon strip of the current
// optics. The strips are drawn by the program itself.

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace brenvik {

class TImageForm {
public:
    static TImageForm& Instance();
    static bool IsInstance();
    static void ReleaseInstance();

    QList<QIcon> ImageList1;
    QList<QIcon> TV_ImageList;
    QList<QIcon> ImageList32;
    QList<QIcon> ImageList48;
};

// Positions of the program's icons in the strip (ImageList1).
enum Symbol : int {
    symDrucken = 1,
    symHilfe = 2,
    symBeenden = 3,
    symPDF = 4,
    symPDFPartner = 5, // the PDF icon of the partner brand's KUG window
    symTaschenrechner = 6,
    symSuche = 7,
    symArbeitsplatz = 8,
    symTextverarbeitung = 9,
    symLogger = 10,
    symHardcopy = 12,
    symPDFListe = 14,
};
inline constexpr int kSymbolAnzahl = 300;

// "IMAGES_KELVANTA" (own optics) or "IMAGES_MORVANA" (partner brand).
QString SymbolRessource();
// The strip of that name: every icon `groesse` pixels square, side by side;
// a null pixmap for an unknown name.
QPixmap SymbolStreifen(const QString& ressource, int groesse);

// Reloads ImageList1 from the strip of the current optics and, with
// `MitBaumSymbolen`, the tree icons of TV_ImageList; false when an icon
// could not be taken.
bool ImageList_laden(bool MitBaumSymbolen);

// Icon `index` of ImageList1 (loaded on first use); a null icon outside.
QIcon Symbolbild(int index);

} // namespace brenvik
