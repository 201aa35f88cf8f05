// Installer of our PDF printer driver:
//   Install -s "PDF-Drucker Steuerprogramme" -o "STEUERN_PDF"
// enters the printer with our driver on that port into the program's
// registry store (named by the environment, as the program sets it).
// Exit code 0 when the printer is installed, 1 when the store cannot be
// written, 2 for a wrong call.

#include "TreiberStore.h"

#include <QString>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QString name, anschluss;
    for (int i = 1; i < argc; ++i) {
        const bool mitWert = i + 1 < argc;
        if (std::strcmp(argv[i], "-s") == 0 && mitWert)
            name = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "-o") == 0 && mitWert)
            anschluss = QString::fromLocal8Bit(argv[++i]);
        else {
            std::fprintf(stderr, "Install: unbekanntes Argument '%s'\n", argv[i]);
            return 2;
        }
    }
    if (name.isEmpty() || anschluss.isEmpty()) {
        std::fprintf(stderr, "Aufruf: Install -s DRUCKERNAME -o ANSCHLUSS\n");
        return 2;
    }
    if (brenvik::treiber::StoreDatei().isEmpty()) {
        std::fprintf(stderr, "Install: kein Registry-Speicher angegeben (%s)\n",
                     brenvik::drucker::kRegistryUmgebung);
        return 1;
    }
    if (!brenvik::treiber::druckerEintragen(name, anschluss)) {
        std::fprintf(stderr, "Install: %s kann nicht geschrieben werden\n",
                     qPrintable(brenvik::treiber::StoreDatei()));
        return 1;
    }
    std::printf("Install: Drucker \"%s\" mit Treiber \"%s\" an \"%s\" eingerichtet\n",
                qPrintable(name), qPrintable(brenvik::treiber::TreiberName()),
                qPrintable(anschluss));
    return 0;
}
