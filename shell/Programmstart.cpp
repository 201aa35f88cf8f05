/*
 * Creates the program's singletons in a fixed order and releases them in reverse order. When the
 * global data cannot be created, its error text is shown, the release sequence runs, and 1 is
 * returned; otherwise the result is 0.
 */
#include "Programmstart.h"

#include "CSEZForm.h"
#include "Global_Var.h"
#include "ImageForm.h"
#include "KLogger.h"
#include "Meldung.h"
#include "StartFensterData.h"
#include "WertList.h"

namespace brenvik {

int ProgrammInitialisieren() {
    TLogger::Instance();
    TStartFensterData::Instance();
    try {
        TGlobalData::Instance();
    } catch (const std::exception& e) {
        ZeigeFehlermeldung(QString::fromUtf8(e.what()));
        ProgrammFinalisieren();
        return 1;
    }
    TcsEZFormOptions::Instance();
    TImageForm::Instance();
    TWertListRegistrieren();
    return 0;
}

void ProgrammFinalisieren() {
    TImageForm::ReleaseInstance();
    TcsEZFormOptions::ReleaseInstance();
    // A failure while releasing the global data must not stop the releases that follow, so the
    // exception is swallowed here.
    try {
        TGlobalData::ReleaseInstance();
    } catch (const std::exception&) {
        // Already logged; the logger still has to close its file.
    }
    TStartFensterData::ReleaseInstance();
    TLogger::ReleaseInstance();
}

} // namespace brenvik
