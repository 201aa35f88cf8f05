/*
 * An ordered list of key/value entries with optional nested lists, looked up through a character
 * trie instead of a linear search. FRec owns the entries in list order, and each entry stores its
 * own Position. FNodeIndex is the trie, whose nodes point at entries, so every reordering must
 * renumber Position and every add or delete must update the trie. Keys are held as 8-bit codes,
 * case-folded unless the list is case sensitive. Lines made of key, separator, value and nested
 * part are parsed on load and rebuilt by textForm on save.
 */
#include "WertList.h"

#include "DateiSchreiben.h"
#include "Formate.h"
#include "KLogger.h"
#include "ZeitFormat.h"

#include <QFile>
#include <QMetaType>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>

namespace brenvik {

namespace {

// Longer keys cannot be stored, since an entry's PLen is a quint8.
constexpr int kMaxKey = 255;
// Codes below 32 and above 252 are refused in keys.
constexpr int kErsterCode = 32;
constexpr int kLetzterCode = 252;

// Windows-1252 codes 0x80 to 0x9F.
constexpr char16_t kCp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps a character to its 8-bit code. Codes below 0x80 and from 0xA0 to 0xFF stay unchanged, and
// the range 0x80 to 0x9F is found through kCp1252. Anything else gives -1, which the key check
// then refuses.
int achtBit(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kCp1252[i] && kCp1252[i] == u) return 0x80 + i;
    return -1;
}

// The reverse of achtBit for whole keys; a code at a hole in the table comes back as the control
// character with that code.
QString ausAchtBit(const QByteArray& b) {
    QString r;
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        r += (u >= 0x80 && u < 0xA0 && kCp1252[u - 0x80]) ? QChar(kCp1252[u - 0x80]) : QChar(u);
    }
    return r;
}

QString klein(const QString& s) {
    return s.toLower();
}

// Tries decimal first. Failing that, it takes an optional sign followed by "$" or "0x"
// hexadecimal: "$1F" gives 31 and "-0x10" gives -16. Anything else, such as "12abc", gives 0.
int ganzzahl(const QString& text) {
    QString s = text.trimmed();
    bool ok = false;
    int v = s.toInt(&ok);
    if (ok) return v;
    bool negativ = s.startsWith(QLatin1Char('-'));
    if (negativ || s.startsWith(QLatin1Char('+'))) s = s.mid(1);
    if (s.startsWith(QLatin1Char('$')))
        v = int(s.mid(1).toUInt(&ok, 16));
    else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = int(s.mid(2).toUInt(&ok, 16));
    return ok ? (negativ ? -v : v) : 0;
}

// Unreadable text gives 0. A readable amount is multiplied by 10000, rounded, and built with
// Zahl::bruch over 10000, keeping four decimal places.
Zahl betrag(const QString& text) {
    Zahl z;
    if (!Zahl::ausText(text.trimmed().toStdString(), z)) return Zahl(0);
    return Zahl::bruch((z * Zahl(10000)).round(), 10000);
}

// Uses the same four-place rounding as betrag, written with four decimals and the program's
// decimal separator in place of the dot.
QString betragText(const Zahl& z) {
    const Zahl gerundet = Zahl::bruch((z * Zahl(10000)).round(), 10000);
    QString t = QString::fromStdString(gerundet.text(4));
    t.replace(QLatin1Char('.'), ProgrammFormate().dezimalTrenner);
    return t;
}

// Returned for date text that cannot be read; DateTimeByIndex also counts its days from here.
const QDateTime kNullDatum(QDate(1899, 12, 30), QTime(0, 0));
// Returned when the entry itself is missing, which tells that case apart from an unreadable date.
const QDateTime kFehltDatum(QDate(1, 1, 1), QTime(0, 0));

QDateTime datumAusText(const QString& text) {
    const QChar t = ProgrammFormate().datumsTrenner;
    // Day and month have one or two digits and the year two or four, joined by the program's date
    // separator. The separator is escaped because it may be a regex character such as '.'.
    const QString muster = QStringLiteral("^\\s*(\\d{1,2})") + QRegularExpression::escape(t) +
                           QStringLiteral("(\\d{1,2})") + QRegularExpression::escape(t) +
                           QStringLiteral("(\\d{2}|\\d{4})\\s*$");
    const auto m = QRegularExpression(muster).match(text);
    if (!m.hasMatch()) return kNullDatum;
    int jahr = m.captured(3).toInt();
    // Two-digit years below 50 land in 2000 onwards and the rest in 1900 onwards: "5.3.24" is
    // 2024-03-05 and "1.1.75" is 1975-01-01.
    if (m.captured(3).size() == 2) jahr += jahr < 50 ? 2000 : 1900;
    const QDate d(jahr, m.captured(2).toInt(), m.captured(1).toInt());
    // A date that does not exist, such as 31.2.2024, also gives kNullDatum.
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : kNullDatum;
}

QString datumText(const QDateTime& dt) {
    Zeitpunkt z;
    z.jahr = dt.date().year();
    z.monat = dt.date().month();
    z.tag = dt.date().day();
    z.stunde = dt.time().hour();
    z.minute = dt.time().minute();
    z.sekunde = dt.time().second();
    const Formateinstellungen& f = ProgrammFormate();
    QString format = f.kurzesDatumsFormat;
    // The short date format is written with dots, which become the program's separator.
    format.replace(QLatin1Char('.'), f.datumsTrenner);
    // A time is appended only when it is not midnight, so plain dates read back through
    // datumAusText.
    if (dt.time() != QTime(0, 0))
        format += QStringLiteral(" hh") + f.zeitTrenner + QStringLiteral("nn") + f.zeitTrenner +
                  QStringLiteral("ss");
    return QString::fromStdString(FormatDateTime(format.toStdString(), z));
}

QStringList zeilen(const QString& text) {
    // CRLF is tried first, so a Windows line break counts as one break, not two.
    return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

bool hatZeilen(const QStringList& l) {
    for (const QString& z : l)
        if (!z.isEmpty()) return true;
    return false;
}

} // namespace

// Slot 0 of FNodeIndex is the trie root; Clear restores it the same way.
TWertList::TWertList(bool CaseSensitive, int /*NodeCountStart: the pool grows as needed*/)
    : FCaseSensitive(CaseSensitive) {
    FNodeIndex.emplace_back();
}

TWertList::~TWertList() {
    // Nested lists can be nested as deeply as a line is long: free them level
    // by level instead of one destructor calling the next.
    std::vector<std::unique_ptr<TWertList>> offen;
    // Takes the nested lists of one level; their own nested lists are taken once they are popped
    // from `offen`.
    auto abnehmen = [&offen](TWertList& l) {
        for (auto& e : l.FRec)
            if (e->Additional) offen.push_back(std::move(e->Additional));
    };
    abnehmen(*this);
    while (!offen.empty()) {
        std::unique_ptr<TWertList> l = std::move(offen.back());
        offen.pop_back();
        abnehmen(*l);
    }
}

// Children are sorted by code. (code, -1) sorts before any real pair with that code, so
// lower_bound lands on that pair if it is present.
int TWertList::Knoten::kind(quint8 code) const {
    const auto it =
        std::lower_bound(kinder.begin(), kinder.end(), std::pair<quint8, int>(code, -1));
    return it != kinder.end() && it->first == code ? it->second : -1;
}

// Replaces an existing child with that code, else inserts at the sorted position.
void TWertList::Knoten::kindSetzen(quint8 code, int knoten) {
    const auto it =
        std::lower_bound(kinder.begin(), kinder.end(), std::pair<quint8, int>(code, -1));
    if (it != kinder.end() && it->first == code)
        it->second = knoten;
    else
        kinder.insert(it, {code, knoten});
}

// ---- Index ----

QByteArray TWertList::schluessel(const QString& org) const {
    // A key that is too long, or one with a character outside codes 32 to 252, throws
    // TWertListFehler. IndexOf catches it; Add does not.
    if (org.size() > kMaxKey)
        throw TWertListFehler(QStringLiteral("TWertList: Parameter länger als 255 Zeichen: ") +
                              org);
    QByteArray b;
    b.reserve(org.size());
    for (QChar c : org) {
        int code = achtBit(c);
        if (code < kErsterCode || code > kLetzterCode)
            throw TWertListFehler(QStringLiteral("TWertList: unzulässiges Zeichen im Parameter: ") +
                                  org);
        // Folding adds 0x20 to ASCII capitals and to the codes 0xC4, 0xD6 and 0xDC only.
        if (!FCaseSensitive) {
            if (code >= 'A' && code <= 'Z')
                code += 'a' - 'A';
            else if (code == 0xC4 || code == 0xD6 || code == 0xDC)
                code += 0x20;
        }
        b.append(char(code));
    }
    return b;
}

// Nodes are not freed before Clear; indices held in kinder and eltern stay valid because the
// vector only grows.
int TWertList::neuerKnoten(int eltern) {
    FNodeIndex.emplace_back();
    FNodeIndex.back().eltern = eltern;
    return int(FNodeIndex.size()) - 1;
}

// An entry rests at a node on its key's path, at a depth no greater than its key length. Each node
// on the path is therefore compared in full until the key is used up. Empty nodes are passed
// through, which keeps lookups working after indexEntfernen. Example: with "ab", "a" and ""
// inserted in that order, "a" is found at the root's child 'a'.
TNodeValue* TWertList::suchen(const QByteArray& key) const {
    int k = 0;
    for (int tiefe = 0;; ++tiefe) {
        const Knoten& n = FNodeIndex[size_t(k)];
        if (n.wert && n.wert->PLen == key.size() && n.wert->Parameter == key) return n.wert;
        if (tiefe == key.size()) return nullptr;
        k = n.kind(quint8(key[tiefe]));
        if (k < 0) return nullptr;
    }
}

// Places the entry at the first free node on its path, creating nodes as needed. Inserting "ab"
// into an empty list puts it at the root, and "a" then goes to the root's child 'a'. "" then takes
// the root, and "ab" moves down to 'a', finds it taken by "a", and settles at 'a' then 'b'.
void TWertList::indexEinfuegen(TNodeValue* e) {
    int k = 0;
    for (int tiefe = 0;; ++tiefe) {
        if (!FNodeIndex[size_t(k)].wert) {
            FNodeIndex[size_t(k)].wert = e;
            FNodeIndex[size_t(k)].frisch = false;
            return;
        }
        // The node for the full key belongs to this key: the entry resting
        // here goes one level down its own path.
        if (tiefe == e->PLen) std::swap(FNodeIndex[size_t(k)].wert, e);
        const auto c = quint8(e->Parameter[tiefe]);
        int kind = FNodeIndex[size_t(k)].kind(c);
        if (kind < 0) {
            kind = neuerKnoten(k);
            FNodeIndex[size_t(k)].kindSetzen(c, kind);
        }
        k = kind;
    }
}

// Only clears the node's pointer; nodes and children stay, so entries further down remain
// reachable.
void TWertList::indexEntfernen(TNodeValue* e) {
    int k = 0;
    for (int tiefe = 0;; ++tiefe) {
        Knoten& n = FNodeIndex[size_t(k)];
        if (n.wert == e) {
            n.wert = nullptr;
            return;
        }
        if (tiefe == e->PLen) return;
        k = n.kind(quint8(e->Parameter[tiefe]));
        if (k < 0) return;
    }
}

// Bounds are clamped to the list, so callers may pass a wider range.
void TWertList::nummerieren(int ab, int bis) {
    for (int i = std::max(ab, 0); i < std::min(bis, Count()); ++i)
        FRec[size_t(i)]->Position = i;
}

// A key that cannot be stored is logged and reported as not found, not thrown.
int TWertList::IndexOf(const QString& Parameter) const {
    try {
        const TNodeValue* e = suchen(schluessel(Parameter));
        return e ? e->Position : -1;
    } catch (const std::exception&) {
        LogException(QStringLiteral("TWertList.IndexOfIntern : ") + Parameter);
        return -1;
    }
}

TNodeValue* TWertList::eintrag(const QString& Parameter) const {
    const int i = IndexOf(Parameter);
    return i < 0 ? nullptr : FRec[size_t(i)].get();
}

TNodeValue* TWertList::eintrag(int IndexID) const {
    return IndexID >= 0 && IndexID < Count() ? FRec[size_t(IndexID)].get() : nullptr;
}

// A missing entry is appended with an empty value; an unstorable key throws from Add.
TNodeValue& TWertList::eintragOderNeu(const QString& Parameter) {
    if (TNodeValue* e = eintrag(Parameter)) return *e;
    return *FRec[size_t(Add(Parameter, QString()))];
}

// ---- Adding and removing ----

TWertList::Geparst TWertList::zerlegen(const QString& S) const {
    // The first nested separator splits off the nested part, and only the remainder is split at
    // the first key separator. With '=' and '¶', "a=1¶b=2" gives key "a", value "1" and nested
    // text "b=2"; "a" alone gives an empty value and no nested part.
    Geparst g;
    QStringView rest = S;
    const qsizetype add = rest.indexOf(FAddTrenner);
    if (add >= 0) {
        g.additional = rest.mid(add + 1).toString();
        g.hatAdditional = true;
        rest = rest.left(add);
    }
    const qsizetype t = rest.indexOf(FTrenner);
    g.key = (t >= 0 ? rest.left(t) : rest).toString();
    g.wert = t >= 0 ? rest.mid(t + 1).toString() : QString();
    return g;
}

// Nested lists inherit case handling, both separators and the file encoding, so their text form
// matches the owner's.
std::unique_ptr<TWertList> TWertList::leereAdditional() const {
    auto l = std::make_unique<TWertList>(FCaseSensitive);
    l->FTrenner = FTrenner;
    l->FAddTrenner = FAddTrenner;
    l->FEncoding = FEncoding;
    return l;
}

// Each further separator opens one more level: "a¶b¶c" nests c in b in a.
// Built from the innermost level outwards, in one pass over the text.
std::unique_ptr<TWertList> TWertList::neueAdditional(const QString& zeile) const {
    std::vector<QStringView> teile;
    QStringView rest = zeile;
    for (qsizetype i; (i = rest.indexOf(FAddTrenner)) >= 0; rest = rest.mid(i + 1))
        teile.push_back(rest.left(i));
    teile.push_back(rest);
    std::unique_ptr<TWertList> innen;
    for (auto it = teile.rbegin(); it != teile.rend(); ++it) {
        auto l = leereAdditional();
        const bool innerste = !innen;
        // An empty innermost part, as after "b¶", leaves that list empty instead of giving it an
        // empty key.
        if (!(innerste && it->isEmpty())) {
            const qsizetype t = it->indexOf(FTrenner);
            l->Add((t >= 0 ? it->left(t) : *it).toString(),
                   t >= 0 ? it->mid(t + 1).toString() : QString(), std::move(innen));
        }
        innen = std::move(l);
    }
    // For "b=2¶c" the result is a list holding b with value 2, whose nested list holds c.
    return innen;
}

int TWertList::Add(const QString& Parameter, const QString& Wert,
                   std::unique_ptr<TWertList> Additional) {
    const QByteArray key = schluessel(Parameter);
    // A duplicate returns -1, and the nested list passed in is destroyed with its unique_ptr.
    if (suchen(key)) return -1;
    auto e = std::make_unique<TNodeValue>();
    e->Parameter = key;
    e->ParameterOrg = Parameter;
    // The length fits, since schluessel refuses keys over 255.
    e->PLen = quint8(key.size());
    e->Wert = Wert;
    e->Additional = std::move(Additional);
    // The entry is appended at the end, so its Position is the old count.
    e->Position = Count();
    indexEinfuegen(e.get());
    FRec.push_back(std::move(e));
    return Count() - 1;
}

int TWertList::Add(const QString& S) {
    if (S.isEmpty()) return -1;
    const Geparst g = zerlegen(S);
    // Checked before the nested part is parsed, so a duplicate line builds no nested list. An
    // invalid key reports -1 here and then throws in the Add below.
    if (IndexOf(g.key) >= 0) return -1;
    return Add(g.key, g.wert, g.hatAdditional ? neueAdditional(g.additional) : nullptr);
}

void TWertList::AddStrings(const QStringList& Strings) {
    // A bad line is logged with its index, and the remaining lines are still added.
    for (qsizetype i = 0; i < Strings.size(); ++i) {
        try {
            Add(Strings[i]);
        } catch (const std::exception& e) {
            LogException(QStringLiteral("TWertList.AddStrings") + QString::number(i), e);
        }
    }
}

int TWertList::Insert(int Index, const QString& S) {
    const Geparst g = zerlegen(S);
    // An existing key keeps its place whatever Index says. Its value is replaced, its nested list
    // only when the text has one, and its position is returned.
    if (TNodeValue* e = eintrag(g.key)) {
        e->Wert = g.wert;
        if (g.hatAdditional) e->Additional = neueAdditional(g.additional);
        return e->Position;
    }
    const int neu = Add(g.key, g.wert, g.hatAdditional ? neueAdditional(g.additional) : nullptr);
    // The entry is appended first, then moved: an Index past the end keeps it last, and a negative
    // one puts it first.
    const int ziel = std::clamp(Index, 0, neu);
    if (ziel != neu) Move(neu, ziel);
    return ziel;
}

void TWertList::Delete(int Index) {
    TNodeValue* e = eintrag(Index);
    if (!e) return;
    indexEntfernen(e);
    FRec.erase(FRec.begin() + Index);
    // Entries after the removed one move up one place and are renumbered.
    nummerieren(Index, Count());
}

// Removes the found entry and every one after it, working from the end so nothing needs
// renumbering. Returns how many went, or 0 if the key is missing. With 5 entries and the key at
// index 2, entries 4, 3 and 2 go and 3 is returned.
int TWertList::DeleteArea(const QString& Parameter) {
    const int ab = IndexOf(Parameter);
    if (ab < 0) return 0;
    const int anzahl = Count() - ab;
    for (int i = Count() - 1; i >= ab; --i)
        Delete(i);
    return anzahl;
}

void TWertList::Clear() {
    // The entries go first, and the trie is rebuilt as a bare root.
    FRec.clear();
    FNodeIndex.clear();
    FNodeIndex.emplace_back();
}

void TWertList::Exchange(int Index1, int Index2) {
    // Any index out of range is logged and thrown, and nothing changes. The trie needs no update
    // because it points at entries, not positions.
    if (!eintrag(Index1) || !eintrag(Index2)) {
        const QString text = QStringLiteral("TWertList.Exchange : wrong value ");
        LogException(text);
        throw TWertListFehler(text);
    }
    std::swap(FRec[size_t(Index1)], FRec[size_t(Index2)]);
    FRec[size_t(Index1)]->Position = Index1;
    FRec[size_t(Index2)]->Position = Index2;
}

void TWertList::Move(int CurIndex, int NewIndex) {
    if (!eintrag(CurIndex) || !eintrag(NewIndex)) {
        LogException(QStringLiteral("TWertList.Move : wrong value "));
        throw TWertListFehler(QStringLiteral("Move : wrong value "));
    }
    // NewIndex is valid in the list before the removal, so it is also a valid insert point after
    // it; only the span between the two indices is renumbered.
    auto e = std::move(FRec[size_t(CurIndex)]);
    FRec.erase(FRec.begin() + CurIndex);
    FRec.insert(FRec.begin() + NewIndex, std::move(e));
    nummerieren(std::min(CurIndex, NewIndex), std::max(CurIndex, NewIndex) + 1);
}

// ---- Typed access ----

QString TWertList::WertByStr(const QString& Parameter) const {
    const TNodeValue* e = eintrag(Parameter);
    return e ? e->Wert : QString();
}
void TWertList::SetWertByStr(const QString& Parameter, const QString& Wert) {
    eintragOderNeu(Parameter).Wert = Wert;
}
QString TWertList::WertByIndex(int IndexID) const {
    const TNodeValue* e = eintrag(IndexID);
    return e ? e->Wert : QString();
}
void TWertList::SetWertByIndex(int IndexID, const QString& Wert) {
    if (TNodeValue* e = eintrag(IndexID)) e->Wert = Wert;
}
// Lower-cases the value on reading only.
QString TWertList::WertLowerByStr(const QString& Parameter) const {
    return klein(WertByStr(Parameter));
}
void TWertList::SetWertLowerByStr(const QString& Parameter, const QString& Wert) {
    SetWertByStr(Parameter, Wert);
}
QString TWertList::WertLowerByIndex(int IndexID) const {
    return klein(WertByIndex(IndexID));
}
void TWertList::SetWertLowerByIndex(int IndexID, const QString& Wert) {
    SetWertByIndex(IndexID, Wert);
}

// A missing entry and an unparsable value both read as 0.
int TWertList::ZahlByStr(const QString& Parameter) const {
    const TNodeValue* e = eintrag(Parameter);
    return e ? ganzzahl(e->Wert) : 0;
}
void TWertList::SetZahlByStr(const QString& Parameter, int Wert) {
    SetWertByStr(Parameter, QString::number(Wert));
}
int TWertList::ZahlByIndex(int IndexID) const {
    const TNodeValue* e = eintrag(IndexID);
    return e ? ganzzahl(e->Wert) : 0;
}
void TWertList::SetZahlByIndex(int IndexID, int Wert) {
    SetWertByIndex(IndexID, QString::number(Wert));
}

// Amounts are stored as text with four decimals and the program's decimal separator.
Zahl TWertList::CurrByStr(const QString& Parameter) const {
    const TNodeValue* e = eintrag(Parameter);
    return e ? betrag(e->Wert) : Zahl(0);
}
void TWertList::SetCurrByStr(const QString& Parameter, const Zahl& Wert) {
    SetWertByStr(Parameter, betragText(Wert));
}
Zahl TWertList::CurrByIndex(int IndexID) const {
    const TNodeValue* e = eintrag(IndexID);
    return e ? betrag(e->Wert) : Zahl(0);
}
void TWertList::SetCurrByIndex(int IndexID, const Zahl& Wert) {
    SetWertByIndex(IndexID, betragText(Wert));
}

// A missing entry gives kFehltDatum; unreadable text gives kNullDatum.
QDateTime TWertList::DateTimeByStr(const QString& Parameter) const {
    const TNodeValue* e = eintrag(Parameter);
    return e ? datumAusText(e->Wert) : kFehltDatum;
}
void TWertList::SetDateTimeByStr(const QString& Parameter, const QDateTime& Wert) {
    SetWertByStr(Parameter, datumText(Wert));
}
// Unlike DateTimeByStr, this reads the value as a whole number of days counted from kNullDatum;
// anything else gives kNullDatum.
QDateTime TWertList::DateTimeByIndex(int IndexID) const {
    const TNodeValue* e = eintrag(IndexID);
    if (!e) return kFehltDatum;
    bool ok = false;
    const int tage = e->Wert.trimmed().toInt(&ok);
    return ok ? kNullDatum.addDays(tage) : kNullDatum;
}

QObject* TWertList::ObjektByStr(const QString& Parameter) const {
    const TNodeValue* e = eintrag(Parameter);
    return e ? e->Obj : nullptr;
}
void TWertList::SetObjektByStr(const QString& Parameter, QObject* Obj) {
    eintragOderNeu(Parameter).Obj = Obj;
}
QObject* TWertList::ObjektByIndex(int IndexID) const {
    const TNodeValue* e = eintrag(IndexID);
    return e ? e->Obj : nullptr;
}
void TWertList::SetObjektByIndex(int IndexID, QObject* Obj) {
    if (TNodeValue* e = eintrag(IndexID)) e->Obj = Obj;
}

// Builds one entry's line: key, separator and value, then each nested item depth first, each
// preceded by the nested separator. With '=' and '¶', an entry a=1 whose nested list holds b=2,
// which in turn holds c, gives "a=1¶b=2¶c".
QString TWertList::textForm(const TNodeValue& e) const {
    QString t;
    // An entry of nothing but an empty key keeps its separator: "=" stays
    // "=" instead of becoming an empty line, which loading skips.
    auto eintragText = [&t](const TWertList& liste, const TNodeValue& x) {
        t += x.ParameterOrg;
        const bool nichtsFolgt = !x.Additional || x.Additional->Count() == 0;
        // An empty value writes no separator, so "a" loads back as key a with an empty value.
        if (!x.Wert.isEmpty() || (x.ParameterOrg.isEmpty() && nichtsFolgt))
            t += liste.FTrenner + x.Wert;
    };
    eintragText(*this, e);
    // Nested items depth first, without recursion (see the destructor).
    struct Stufe {
        const TWertList* liste;
        size_t naechster;
        QChar trenner; // the owning list's separator before each item
    };
    std::vector<Stufe> stapel;
    if (e.Additional) stapel.push_back({e.Additional.get(), 0, FAddTrenner});
    while (!stapel.empty()) {
        Stufe& s = stapel.back();
        if (s.naechster == s.liste->FRec.size()) {
            stapel.pop_back();
            continue;
        }
        const TWertList& liste = *s.liste;
        const TNodeValue& a = *liste.FRec[s.naechster++];
        t += s.trenner;
        eintragText(liste, a);
        // The nested list is pushed after the item's own text, so its items come before the next
        // item of the current level.
        if (a.Additional) stapel.push_back({a.Additional.get(), 0, liste.FAddTrenner});
    }
    return t;
}

QString TWertList::OriginalByStr(const QString& Parameter) const {
    const TNodeValue* e = eintrag(Parameter);
    return e ? textForm(*e) : QString();
}
QString TWertList::OriginalByIndex(int IndexID) const {
    const TNodeValue* e = eintrag(IndexID);
    return e ? textForm(*e) : QString();
}
// Returns the stored 8-bit key, which is lower-cased in a list without case sensitivity; the key
// as given is kept in ParameterOrg.
QString TWertList::ParameterByIndex(int IndexID) const {
    const TNodeValue* e = eintrag(IndexID);
    return e ? ausAchtBit(e->Parameter) : QString();
}

QString TWertList::AdditionalStrByStr(const QString& Parameter) const {
    const TNodeValue* e = eintrag(Parameter);
    return e && e->Additional ? e->Additional->Text() : QString();
}
void TWertList::SetAdditionalStrByStr(const QString& Parameter, const QString& Text) {
    const int i = IndexOf(Parameter);
    if (i < 0) {
        Add(Parameter, QString());
        return;
    }
    SetAdditionalStrByIndex(i, Text);
}
QString TWertList::AdditionalStrByIndex(int IndexID) const {
    const TNodeValue* e = eintrag(IndexID);
    return e && e->Additional ? e->Additional->Text() : QString();
}
// Replaces the nested content with what Text parses to. Add splits the text again, so Text may
// nest further.
void TWertList::SetAdditionalStrByIndex(int IndexID, const QString& Text) {
    TNodeValue* e = eintrag(IndexID);
    if (!e) return;
    if (!e->Additional) e->Additional = leereAdditional();
    e->Additional->Clear();
    e->Additional->Add(Text);
}
QString TWertList::AdditionalItemByStr(const QString& Parameter, const QString& Add) const {
    const TNodeValue* e = eintrag(Parameter);
    return e && e->Additional ? e->Additional->WertByStr(Add) : QString();
}
void TWertList::SetAdditionalItemByStr(const QString& Parameter, const QString& Add,
                                       const QString& Wert) {
    TNodeValue& e = eintragOderNeu(Parameter);
    if (e.Additional) e.Additional->SetWertByStr(Add, Wert);
}
QString TWertList::AdditionalItemByIndex(int IndexID, const QString& Add) const {
    const TNodeValue* e = eintrag(IndexID);
    return e && e->Additional ? e->Additional->WertByStr(Add) : QString();
}
void TWertList::SetAdditionalItemByIndex(int IndexID, const QString& Add, const QString& Wert) {
    TNodeValue* e = eintrag(IndexID);
    if (e && e->Additional) e->Additional->SetWertByStr(Add, Wert);
}
TWertList* TWertList::AdditionalListByStr(const QString& Parameter) const {
    const TNodeValue* e = eintrag(Parameter);
    return e ? e->Additional.get() : nullptr;
}
// Unlike AdditionalListByStr, this creates an empty nested list when there is none, so the result
// is null only for a bad index.
TWertList* TWertList::AdditionalListByIndex(int IndexID) {
    TNodeValue* e = eintrag(IndexID);
    if (!e) return nullptr;
    if (!e->Additional) e->Additional = leereAdditional();
    return e->Additional.get();
}
// A null list or a missing key leaves the entry as it was.
void TWertList::SetAdditionalListByStr(const QString& Parameter, std::unique_ptr<TWertList> Liste) {
    TNodeValue* e = eintrag(Parameter);
    if (e && Liste) e->Additional = std::move(Liste);
}

// Every line ends in CRLF, the last one too.
QString TWertList::Text() const {
    QString t;
    for (const auto& e : FRec)
        if (e->Position >= 0) t += textForm(*e) + QStringLiteral("\r\n");
    return t;
}

// Lines come in reverse order: the last entry is first.
QStringList TWertList::Liste() const {
    QStringList l;
    for (auto it = FRec.rbegin(); it != FRec.rend(); ++it)
        l << textForm(**it);
    return l;
}

// ---- Files ----

bool TWertList::LoadFromFile(const QString& FileName) {
    QByteArray daten;
    {
        // The file is closed before decoding. If it cannot be opened, the list keeps its current
        // content.
        QFile f(FileName);
        if (!f.open(QIODevice::ReadOnly)) {
            LogException(QStringLiteral("TWertList.LoadFromFile: ") + FileName);
            return false;
        }
        daten = f.readAll();
    }
    QStringDecoder dekoder(FEncoding);
    QStringList liste = zeilen(dekoder.decode(daten));
    // A decoding error, or a text with no non-empty line, triggers a second attempt. It uses the
    // encoding detected from the data, such as a byte-order mark, or else Latin-1.
    if (dekoder.hasError() || !hatZeilen(liste)) {
        // Second attempt: the encoding the data announces, else 8-bit.
        const auto erkannt = QStringConverter::encodingForData(daten);
        QStringDecoder zweiter(erkannt.value_or(QStringConverter::Latin1));
        liste = zeilen(zweiter.decode(daten));
    }
    // The list is cleared only after the file was read.
    Clear();
    for (const QString& z : liste) {
        // Empty lines are skipped and duplicate keys are dropped by Add without a log line.
        // Invalid keys are logged and skipped, and the load still returns true.
        if (z.isEmpty()) continue;
        try {
            Add(z);
        } catch (const std::exception&) {
            LogException(QStringLiteral("WertList ADD für ") + z +
                         QStringLiteral(" fehl geschlagen ") + QString::number(Count()));
        }
    }
    // FFileName changes only on a completed load or save.
    FFileName = FileName;
    return true;
}

bool TWertList::SaveToFile(const QString& FileName) {
    QString text;
    int i = 0;
    try {
        for (; i < Count(); ++i)
            text += textForm(*FRec[size_t(i)]) + QStringLiteral("\r\n");
    } catch (const std::exception&) {
        LogException(QStringLiteral("WertList.SaveToFile:") + FileName + QStringLiteral(": ") +
                     QString::number(i) + QStringLiteral(" von ") + QString::number(Count()));
        return false;
    }
    // The encoder writes a byte-order mark ahead of the text.
    QStringEncoder enkoder(FEncoding, QStringConverter::Flag::WriteBom);
    const QByteArray daten = enkoder.encode(text);
    // A text the encoding cannot hold would come back changed: not written.
    const Schreibergebnis r =
        enkoder.hasError()
            ? Schreibergebnis{EILSEQ, "Zeichen, die die Kodierung nicht darstellt."}
            : DateiErsetzen(FileName.toStdString(),
                            std::string_view(daten.constData(), size_t(daten.size())));
    // On any failure, FFileName keeps its old value and the result is false.
    if (!r.ok()) {
        LogException(QStringLiteral("WertList.SaveToFile:") + FileName + QStringLiteral(": ") +
                     QString::number(Count()) + QLatin1Char(' ') + QString::fromStdString(r.grund));
        return false;
    }
    FFileName = FileName;
    return true;
}

// ---- Not provided ----

void TWertList::nichtImplementiert(const QString& text, const QString& logText) {
    // Logs logText when given, else the message, and always throws with the message.
    LogException(QStringLiteral("TWertList.") + (logText.isEmpty() ? text : logText));
    throw TWertListFehler(text);
}

void TWertList::Append(const QString&) {
    nichtImplementiert(QStringLiteral("Append:Anweisung in TWertList nicht Implementiert!"));
}
int TWertList::Find(const QString&) {
    nichtImplementiert(QStringLiteral("Find:Anweisung in TWertList nicht Implementiert!"));
}
TWertList* TWertList::GetAdditional(int) {
    nichtImplementiert(QStringLiteral("GetAdditiona:Anweisung in TWertList nicht Implementiert!"));
}
QStringList TWertList::ParameterArray() {
    nichtImplementiert(QStringLiteral("GetParameter:Anweisung in TWertList nicht Implementiert!"));
}
QStringList TWertList::WertArray() {
    nichtImplementiert(QStringLiteral("GetWert:Anweisung in TWertList nicht Implementiert!"),
                       QStringLiteral("GetParameter"));
}

void TWertListRegistrieren() {
    // Lets the pointer type be carried in a QVariant and in queued signals.
    qRegisterMetaType<TWertList*>("brenvik::TWertList*");
}

} // namespace brenvik
