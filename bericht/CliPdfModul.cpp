// The PDF writer of brenvik-cli, loaded at run time: an offscreen GUI
// application for the fonts, the report rendered as the report view renders
// it, and the PDF written through the windows' own PDF code.

#include "PdfDatei.h"

#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string>

extern "C" __attribute__((visibility("default"))) bool
brenvik_bericht_als_pdf(const brenvik::Bericht& bericht, const char* datei, const char* titel,
                        std::string& fehler) {
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        // Qt's notes about the headless environment are no business of the
        // command line; real failures come back as the result.
        qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
            if (art == QtCriticalMsg || art == QtFatalMsg)
                fprintf(stderr, "%s\n", qPrintable(text));
        });
        static char name[] = "brenvik-cli", plattform[] = "-platform", offscreen[] = "offscreen";
        static char* argv[] = {name, plattform, offscreen, nullptr};
        static int argc = 3;
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    const brenvik::PdfErgebnis r =
        brenvik::BerichtAlsPdf(bericht, QString::fromLocal8Bit(datei), QString::fromUtf8(titel));
    if (!r.ok) fehler = r.ursache.toStdString();
    return r.ok;
}
