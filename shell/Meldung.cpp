/*
 * Sends the start-up's messages and yes/no questions to a replaceable function, or to message
 * boxes when none is set. Without a widget application, messages go to standard error and
 * questions are answered No. Both replaceable functions live in function-local statics, so they
 * exist on first use whatever the order of static initialisation.
 */
#include "Meldung.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace brenvik {

namespace {
MeldungsAusgabe& ausgabe() {
    static MeldungsAusgabe a;
    return a;
}

FragenAntwort& antwort() {
    static FragenAntwort a;
    return a;
}

// The texts break their lines with "\r" as the old toolkit did.
QString zeilen(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// An installed output takes precedence over everything else. The qobject_cast checks that the
// running application is a widget application, because a bare QCoreApplication cannot show message
// boxes.
void anzeigen(MeldungsArt art, const QString& text) {
    if (auto& a = ausgabe()) {
        a(art, text);
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const QString titel = QStringLiteral("Brenvik");
        if (art == MeldungsArt::Fehler)
            QMessageBox::critical(QApplication::activeWindow(), titel, zeilen(text));
        else
            QMessageBox::information(QApplication::activeWindow(), titel, zeilen(text));
        return;
    }
    // Last resort for headless runs: the text is written in the local 8-bit encoding, one message
    // per line.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}
} // namespace

void MeldungsAusgabeSetzen(MeldungsAusgabe a) {
    ausgabe() = std::move(a);
}
void ZeigeMeldung(const QString& text) {
    anzeigen(MeldungsArt::Information, text);
}
void ZeigeFehlermeldung(const QString& text) {
    anzeigen(MeldungsArt::Fehler, text);
}

bool Frage(const QString& text) {
    // An installed answer wins even when a widget application exists.
    if (auto& a = antwort()) return a(text);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    return QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Brenvik"),
                                 zeilen(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

void FragenAntwortSetzen(FragenAntwort a) {
    antwort() = std::move(a);
}

} // namespace brenvik
