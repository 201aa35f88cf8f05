/*
 * Implements the money line edit. Keystrokes are filtered to digits, signs and the decimal comma,
 * and a validator caps how many digits an edit may bring. Leaving the field evaluates the text as
 * a sum, stores it in FValue and redraws it in the display format. The text colour follows marker
 * flags through Textfarbe and faerben, which each marker setter and each text change call. FWert
 * keeps the value from the moment of entry, so leaving the field can clear the source markers once
 * the amount really changed.
 */
#include "KBCurrencyEdit.h"

#include "Zahlentext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace brenvik {

namespace {
bool istZiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}
const QChar kKomma = QLatin1Char(kDezimalzeichen);

// Counts only digits, so signs, commas and separators do not count towards kMaxZiffern.
int ziffern(const QString& text) {
    int n = 0;
    for (QChar c : text)
        n += istZiffer(c) ? 1 : 0;
    return n;
}
} // namespace

// Refuses a change by the user that brings the digits above the maximum.
// Qt asks after the text has changed, so the previous text is kept here.
class TKBCurrencyEdit::Laengenpruefung : public QValidator {
public:
    using QValidator::QValidator;
    QString bisher;
    State validate(QString& text, int&) const override {
        const int n = ziffern(text);
        // An edit also passes when it adds no digits to the previous text. With bisher holding 20
        // digits, going to 19 passes and going to 21 is refused.
        return n <= kMaxZiffern || n <= ziffern(bisher) ? Acceptable : Invalid;
    }
};

TKBCurrencyEdit::TKBCurrencyEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both colours are read from the palette once, at construction.
    FPosColor = palette().color(QPalette::Text);
    FColorNormal = palette().color(QPalette::Base);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    resize(91, 21);
    FLaengenpruefung = new Laengenpruefung(this);
    setValidator(FLaengenpruefung);
    // Each text change becomes bisher, so the validator compares the next edit with the text just
    // accepted. It then recolours, because a leading '-' switches to NegColor.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        FLaengenpruefung->bisher = t;
        faerben();
    });
}

void TKBCurrencyEdit::setValue(const Zahl& wert) {
    // An equal value returns early, so the current text is not rewritten.
    if (wert == FValue) return;
    FValue = wert;
    // A value set by the program shows also in an empty field.
    formatieren(true);
}

void TKBCurrencyEdit::setDisplayFormat(const QString& format) {
    if (format == FDisplayFormat) return;
    FDisplayFormat = format;
    // The format setters only redraw a field that already shows text.
    formatieren();
}

void TKBCurrencyEdit::setDecimalPlaces(int stellen) {
    if (stellen == FDecimalPlaces) return;
    FDecimalPlaces = stellen;
    formatieren();
}

void TKBCurrencyEdit::setPosColor(const QColor& farbe) {
    if (farbe == FPosColor) return;
    FPosColor = farbe;
    formatieren();
}

void TKBCurrencyEdit::setNegColor(const QColor& farbe) {
    if (farbe == FNegColor) return;
    FNegColor = farbe;
    formatieren();
}

void TKBCurrencyEdit::setAnlage(bool an) {
    FAnlage = an;
    // The background changes only while the field is enabled, but the flag and the text colour are
    // updated either way.
    if (isEnabled()) {
        QPalette p = palette();
        p.setColor(QPalette::Base, an ? FColorAnlageDa : FColorNormal);
        setPalette(p);
    }
    faerben();
}

void TKBCurrencyEdit::setVorJahr(bool an) {
    FVorJahr = an;
    faerben();
}

void TKBCurrencyEdit::setAus_VaSt(bool an) {
    FausVaSt = an;
    faerben();
}

void TKBCurrencyEdit::setAus_FiBu(bool an) {
    FausFiBu = an;
    faerben();
}

QColor TKBCurrencyEdit::Textfarbe() const {
    // Priority order: VorJahr, then VaSt, then FiBu, then Anlage. Only when none is set does the
    // sign choose the colour.
    if (FVorJahr) return QColor(0x00, 0x80, 0x00);
    if (FausVaSt) return QColor(0x00, 0x00, 0xFF);
    if (FausFiBu) return QColor(0x00, 0x80, 0xFF);
    if (FAnlage) return FFontColorAnlageDa;
    if (text().startsWith(u'-')) return FNegColor;
    return FPosColor;
}

void TKBCurrencyEdit::faerben() {
    QColor farbe = Textfarbe();
    // Returns early when the colour is unchanged, so not every keystroke sets a new palette.
    if (palette().color(QPalette::Text) == farbe) return;
    QPalette p = palette();
    p.setColor(QPalette::Text, farbe);
    setPalette(p);
}

void TKBCurrencyEdit::formatieren(bool auchLeer) {
    // An empty field stays empty unless auchLeer is set; only setValue passes true.
    if (auchLeer || !text().isEmpty()) {
        std::string t;
        try {
            t = FormatiereZahl(FValue, FDisplayFormat.toStdString());
        } catch (const ZahlUeberlauf&) {
            t = AllgemeinesFormat(FValue); // too many digits for the format
        }
        // What the program shows passes, however long.
        FLaengenpruefung->bisher = QString::fromStdString(t);
        setText(FLaengenpruefung->bisher);
    }
    faerben();
}

QString TKBCurrencyEdit::Summe(const QString& text) {
    QString rein;
    for (QChar c : text)
        if (istZiffer(c) || c == u'+' || c == u'-' || c == kKomma) rein += c;
    Zahl summe = 0;
    int i = 0;
    bool minus = false;
    // Each term runs from i up to the next sign. "100+50-20" yields 100, +50 and -20, which gives
    // 130. An empty term, such as the one before a leading '-', adds nothing.
    while (i <= rein.size()) {
        int ende = i;
        while (ende < rein.size() && rein[ende] != u'+' && rein[ende] != u'-')
            ++ende;
        Zahl term;
        if (LiesDezimal(rein.mid(i, ende - i).toStdString(), term)) {
            try {
                summe += minus ? -term : term;
            } catch (const ZahlUeberlauf&) {
                return text; // a sum beyond every amount stays as typed
            }
        }
        if (ende >= rein.size()) break;
        // The sign that ended a term decides whether the next term is subtracted or added.
        minus = rein[ende] == u'-';
        i = ende + 1;
    }
    // A zero sum gives "0" directly.
    if (summe == 0) return QStringLiteral("0");
    const QString ergebnis = QString::fromStdString(AllgemeinesFormat(summe));
    // A sum with more digits than an amount can hold would leave the field
    // showing a text its value does not match; it stays as typed.
    Zahl probe;
    return Lies(ergebnis, probe) ? ergebnis : text;
}

bool TKBCurrencyEdit::Lies(const QString& text, Zahl& wert) {
    // A '-' or '(' anywhere in the text makes the value negative, so "(1.200)" reads as -1200.
    bool negativ = text.contains(u'-') || text.contains(u'(');
    QString rein;
    for (QChar c : text)
        if (istZiffer(c) || c == kKomma) rein += c;
    Zahl z;
    if (rein.isEmpty() || !LiesDezimal(rein.toStdString(), z)) return false;
    wert = negativ ? -z : z;
    return true;
}

void TKBCurrencyEdit::textAlsWert() {
    Zahl z;
    // When parsing fails, FValue keeps its last value; an emptied field is one case of this.
    if (Lies(text(), z)) FValue = z;
}

void TKBCurrencyEdit::keyPressEvent(QKeyEvent* e) {
    // Insert clears the previous-year marker but still goes through the handling below.
    if (e->key() == Qt::Key_Insert && e->modifiers() == Qt::NoModifier) setVorJahr(false);
    // Clipboard shortcuts skip the character filter below.
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste) ||
        e->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Return parses the text with Lies but neither sums nor reformats it; the text stays as
        // typed.
        textAlsWert();
        e->accept();
        return;
    }
    const QString t = e->text();
    // Backspace and keys without text, such as arrows or Delete, go to QLineEdit unfiltered.
    if (e->key() == Qt::Key_Backspace || t.isEmpty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    QChar c = t.at(0);
    // Only one allowed character without Ctrl gets through. Letters, '.', '+' combined with Ctrl
    // and similar keys are swallowed.
    bool erlaubt = t.size() == 1 && (istZiffer(c) || c == u'+' || c == u'-' || c == kKomma);
    if (erlaubt && !(e->modifiers() & Qt::ControlModifier))
        QLineEdit::keyPressEvent(e);
    else
        e->accept(); // dropped
}

void TKBCurrencyEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    QString rein;
    for (QChar c : text())
        if (istZiffer(c) || c == u'-' || c == kKomma) rein += c;
    if (rein != text()) setText(rein);
    if (beimBetretenMarkieren())
        selectAll();
    else
        deselect();
    Zahl z;
    // FWert is the reference that focusOutEvent compares against.
    if (Lies(text(), z)) FWert = z;
    emit betreten();
}

void TKBCurrencyEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Losing focus to a popup, such as a context menu, neither evaluates nor reformats.
    if (e->reason() == Qt::PopupFocusReason) return;
    // The order matters: Summe leaves a plain number for textAlsWert to read, and formatieren then
    // draws the new FValue.
    if (!text().isEmpty()) setText(Summe(text()));
    textAlsWert();
    formatieren();
    Zahl abstand = FValue - FWert;
    if (abstand < 0) abstand = -abstand;
    // A change larger than 1/10000000 counts as an edit and drops the three source markers. Anlage
    // is kept.
    if (abstand > Zahl::bruch(1, 10000000)) {
        FVorJahr = FausVaSt = FausFiBu = false;
        faerben();
    }
    emit verlassen();
}

void TKBCurrencyEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    emit doppelklick();
}

} // namespace brenvik
