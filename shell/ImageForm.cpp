/*
 * Holds the shared icon store as a singleton created on first use, and fills it by cutting the
 * current optics' icon strips into single icons. ImageList_laden builds ImageList1 from 16-pixel
 * icons that also carry their 32-pixel twin, builds ImageList32 from the 32-pixel strip, and on
 * request builds TV_ImageList by picking ImageList1 entries by index. Symbolbild loads the store
 * lazily. The strip name depends on TGlobalData's MorvanaVersion, so loading before the global
 * data exists uses the own optics.
 */
#include "ImageForm.h"

#include "Global_Var.h"
#include "KLogger.h"

#include <memory>

namespace brenvik {

namespace {
// Lives until ReleaseInstance; a later Instance call creates a fresh, empty store.
std::unique_ptr<TImageForm> gInstanz;

// The icons of the tree view, by their place in the strip.
constexpr int kBaumSymbole[] = {37,  47, 118, 183, 119, 138, 139, 11,  13,  2,   3,   127,
                                16,  80, 30,  112, 184, 59,  60,  15,  165, 196, 194, 32,
                                130, 53, 121, 193, 121, 23,  15,  192, 297, 48};
} // namespace

TImageForm& TImageForm::Instance() {
    if (!gInstanz) gInstanz = std::make_unique<TImageForm>();
    return *gInstanz;
}
bool TImageForm::IsInstance() {
    return gInstanz != nullptr;
}
void TImageForm::ReleaseInstance() {
    gInstanz.reset();
}

QString SymbolRessource() {
    // Without a global data instance the own optics' strip is used.
    const bool morvana = TGlobalData::IsInstance() && TGlobalData::Instance().MorvanaVersion();
    return morvana ? QStringLiteral("IMAGES_MORVANA") : QStringLiteral("IMAGES_KELVANTA");
}

bool ImageList_laden(bool MitBaumSymbolen) {
    LogInfo("ImageList_laden - Start", {}, tlogGrInit);
    TImageForm& bilder = TImageForm::Instance();
    const QString ressource = SymbolRessource();
    const QPixmap klein = SymbolStreifen(ressource, 16), gross = SymbolStreifen(ressource, 32);
    // Both lists are cleared first, so reloading replaces the icons instead of appending to them.
    bilder.ImageList1.clear();
    bilder.ImageList32.clear();
    // The count comes from the small strip alone: a strip 160 pixels wide gives 10 icons, taken
    // from x 0, 16, … and x 0, 32, … in the large strip.
    for (int i = 0; i < klein.width() / 16; ++i) {
        QIcon icon(klein.copy(i * 16, 0, 16, 16));
        // The 32-pixel variant lets Qt pick the sharper image when the icon is drawn large.
        icon.addPixmap(gross.copy(i * 32, 0, 32, 32));
        bilder.ImageList1.append(icon);
        bilder.ImageList32.append(QIcon(gross.copy(i * 32, 0, 32, 32)));
    }
    if (LogDetailAktiv())
        LogDetail(QStringLiteral("ImageList1: ") + QString::number(bilder.ImageList1.size()) +
                      QStringLiteral(" Icons aus ") + ressource + QStringLiteral(" geladen"),
                  {}, tlogGrInit);
    // A null strip has width 0, leaves ImageList1 empty and makes the result false.
    bool ok = !bilder.ImageList1.isEmpty();
    if (MitBaumSymbolen) {
        bilder.TV_ImageList.clear();
        for (int index : kBaumSymbole) {
            // An index outside ImageList1 is skipped, so every later tree icon moves up one place
            // and the result becomes false.
            if (index >= bilder.ImageList1.size()) {
                LogDetail(QStringLiteral("TV_ImageList_laden - Resource( ") +
                              QString::number(index) +
                              QStringLiteral(") konnte nicht vollständig geladen werden"),
                          {}, tlogGrInit);
                ok = false;
                continue;
            }
            bilder.TV_ImageList.append(bilder.ImageList1[index]);
        }
        if (LogDetailAktiv())
            LogDetail(QStringLiteral("TV_ImageList: ") +
                          QString::number(bilder.TV_ImageList.size()) +
                          QStringLiteral(" Icons aus ") + ressource + QStringLiteral(" geladen"),
                      {}, tlogGrInit);
    }
    return ok;
}

QIcon Symbolbild(int index) {
    TImageForm& bilder = TImageForm::Instance();
    // Loads without tree icons; while the strip stays empty, every call tries again.
    if (bilder.ImageList1.isEmpty()) ImageList_laden(false);
    return index >= 0 && index < bilder.ImageList1.size() ? bilder.ImageList1[index] : QIcon();
}

} // namespace brenvik
