/*
 * Finds help pages next to the registered help file and opens them through the system layer,
 * logging every attempt. HilfeAnzeigen settles on a context, if needed from the "helpContext"
 * property of nearby widgets. oeffnen turns that context into a page with HilfeSeite and opens it.
 */
#include "Hilfe.h"

#include "Global_Var.h"
#include "KLogger.h"
#include "PfadHilfe.h"
#include "SystemSchicht.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace brenvik {

namespace {
// The log text is built before the try, so the same message goes to the error, detail or exception
// log. Exceptions never leave this function; they turn into false.
bool oeffnen(int kontext) {
    const QString hilfeDatei = AnwendungsHilfeDatei();
    const QString text = QStringLiteral("HilfeAnzeigen: Hilfe-Datei=") + hilfeDatei +
                         QStringLiteral(" HelpContext=") + QString::number(kontext);
    try {
        const QString seite = HilfeSeite(kontext);
        // An empty page means a missing file and is never handed to the system to open.
        if (seite.isEmpty() || !System().oeffnen(QUrl::fromLocalFile(seite))) {
            LogError(text);
            return false;
        }
        LogDetail(text);
        return true;
    } catch (const std::exception& e) {
        LogException(text, e);
        return false;
    }
}
} // namespace

QString HilfeSeite(int kontext) {
    const QString hilfeDatei = AnwendungsHilfeDatei();
    if (hilfeDatei.isEmpty()) return {};
    // Zero and negative contexts map to the help file itself, which is the start page.
    if (kontext <= 0) return DateiExistiert(hilfeDatei) ? hilfeDatei : QString();
    const QFileInfo start(hilfeDatei);
    // completeBaseName drops only the last suffix: "Hilfe.de.html" with context 12 gives
    // "Hilfe.de_12.html" in the same folder.
    const QString seite =
        PfadOhneGrossKlein(start.absolutePath() + QLatin1Char('/') + start.completeBaseName() +
                           QLatin1Char('_') + QString::number(kontext) + QStringLiteral(".html"));
    return DateiExistiert(seite) ? seite : QString();
}

int HilfeKontext(const QWidget* w) {
    // An unset or non-numeric property converts to 0, which counts as no context.
    return w ? w->property("helpContext").toInt() : 0;
}

bool HilfeAnzeigen(int Kontext, QWidget* Control) {
    if (Kontext <= 0) {
        // Candidates in order: the focused control of Control's window, Control, the application's
        // focus widget, then the active window. Null entries yield 0 and are passed over.
        const QWidget* kandidaten[] = {Control ? Control->window()->focusWidget() : nullptr,
                                       Control, QApplication::focusWidget(),
                                       QApplication::activeWindow()};
        for (const QWidget* w : kandidaten)
            if (HilfeKontext(w) > 0) {
                Kontext = HilfeKontext(w);
                break;
            }
    }
    // When no candidate has a positive context, Kontext stays at 0 or below and the start page
    // opens.
    return oeffnen(Kontext);
}

bool HilfeStartseiteAnzeigen() {
    return oeffnen(0);
}

} // namespace brenvik
