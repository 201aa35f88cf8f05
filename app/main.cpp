/*
 * Starts the desktop program: German figures and dates, the application name and icon, then the
 * program initialisation, whose non-zero result ends the program before any window exists. The
 * start window receives one opener function per calculator window, and the event loop runs while
 * it is shown.
 */
#include "KUGAbrg.h"
#include "LStCalc.h"
#include "MiniJob.h"
#include "LohnAbrg.h"
#include "Programmstart.h"
#include "StKlWahl.h"
#include "Start.h"
#include "TestSteuerung.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    // Figures and dates are German whatever the system says.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brenvik"));
    QApplication::setWindowIcon(brenvik::ProgrammIcon());

    if (int fehler = brenvik::ProgrammInitialisieren(); fehler != 0) return fehler;

    brenvik::TStartFensteroeffner oeffner;
    oeffner.LohnsteuerBerechnung = brenvik::ZeigeLohnsteuerBerechnung;
    oeffner.KUGabrechnung = brenvik::ZeigeKUGabrechnung;
    oeffner.MiniJobBerechnung = brenvik::ZeigeMiniJobBerechnung;
    oeffner.Lohnabrechnung = brenvik::ZeigeLohnabrechnung;
    oeffner.SteuerklassenWahl = brenvik::ZeigeSteuerklassenWahl;
    // The start window lives in its own block, so it is destroyed before ProgrammFinalisieren
    // runs; ergebnis carries the loop's exit code out of that block.
    int ergebnis;
    {
        brenvik::TStartForm start(oeffner);
        start.show();
        brenvik::TestSteuerungStarten();
        ergebnis = app.exec();
    }
    brenvik::ProgrammFinalisieren();
    return ergebnis;
}
