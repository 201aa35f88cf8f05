// The money field on any typed text: its key filter, its length limit, the
// sum rule when it is left and the parsing rule. Nothing may fail, the field
// never takes more digits than it can hold, and what it shows after leaving
// reads back as its value.
#include "FuzzDaten.h"
#include "KBCurrencyEdit.h"
#include "QtAnwendung.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <cstdlib>

using namespace brenvik;

namespace {
int ziffern(const QString& t) {
    int n = 0;
    for (QChar c : t)
        n += c.isDigit() ? 1 : 0;
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::qtAnwendung();
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));

    // The rules on their own.
    const QString summe = TKBCurrencyEdit::Summe(text);
    Zahl wert;
    TKBCurrencyEdit::Lies(text, wert);
    if (summe != text && !TKBCurrencyEdit::Lies(summe, wert)) std::abort();

    // Typed key by key into a field, then left.
    static TKBCurrencyEdit* feld = [] {
        auto* f = new TKBCurrencyEdit;
        f->setDisplayFormat(QStringLiteral("#,##0.00"));
        return f;
    }();
    feld->clear();
    for (QChar c : text.left(200)) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &druck);
        if (ziffern(feld->text()) > TKBCurrencyEdit::kMaxZiffern) std::abort();
    }
    QFocusEvent verlassen(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &verlassen);
    Zahl gezeigt;
    if (!feld->text().isEmpty() && !TKBCurrencyEdit::Lies(feld->text().remove(u'.'), gezeigt))
        std::abort();
    return 0;
}
