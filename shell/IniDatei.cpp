/*
 * Reads and edits INI files line by line and writes every untouched line back byte for byte. Each
 * public call loads the whole file into an Inhalt, whose lines zerlegen parses. The call works on
 * that Inhalt and, when writing, serializes it and replaces the file. Nothing is kept between
 * calls. Section and key names compare case-insensitively, and one section name may occur several
 * times: reads search all of them in file order, while new keys go into the first one. The BOM and
 * the line-end style found when reading are kept when writing.
 */
#include "IniDatei.h"

#include "DateiSchreiben.h"
#include "PfadHilfe.h"

#include <QFile>
#include <optional>

namespace brenvik {

namespace {

struct Zeile {
    // The line's bytes and its line end as read; a line the program writes
    // gets its bytes from `text`, every other line is written back unchanged.
    QByteArray roh, ende;
    // The decoded line; WriteString uses it to spot blank lines at the end of a section.
    QString text;
    // Filled for "[name]" lines and for "key=value" lines.
    std::optional<QString> section;
    std::optional<QString> key;
    // The trimmed value, with one pair of matching quotes removed.
    QString wert;
};

bool gleich(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Blank lines and lines starting with ';' keep only their text. "  Name = 'a b' " gives key "Name"
// and value "a b". zerlegen leaves the line end empty; callers set it.
Zeile zerlegen(const QString& text) {
    Zeile z{text.toUtf8(), {}, text, {}, {}, {}};
    const QString t = text.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return z;
    if (t.startsWith(QLatin1Char('['))) {
        // A "[" line without a closing "]" is tried as key=value. "[]" gives a section with an
        // empty name.
        const qsizetype ende = t.indexOf(QLatin1Char(']'));
        if (ende > 0) {
            z.section = t.mid(1, ende - 1).trimmed();
            return z;
        }
    }
    const qsizetype gl = t.indexOf(QLatin1Char('='));
    // A line without "=", or with "=" first as in "=x", has no key.
    if (gl <= 0) return z;
    z.key = t.left(gl).trimmed();
    QString w = t.mid(gl + 1).trimmed();
    // Quotes come off only when the first and last characters are the same quote: "abc" gives abc,
    // while "abc' stays as it is.
    if (w.size() >= 2 && (w.front() == QLatin1Char('"') || w.front() == QLatin1Char('\'')) &&
        w.back() == w.front())
        w = w.mid(1, w.size() - 2);
    z.wert = w;
    return z;
}

} // namespace

// zeilenende is the line end for new lines, LF until the file shows CRLF. vorhanden tells whether
// the file could be opened.
struct IniDatei::Inhalt {
    std::vector<Zeile> zeilen;
    QString zeilenende = QStringLiteral("\n");
    bool bom = false;
    bool vorhanden = false;

    // Lines [von, bis) of every section with that name, in file order.
    std::vector<std::pair<size_t, size_t>> bereiche(const QString& section) const {
        std::vector<std::pair<size_t, size_t>> r;
        for (size_t i = 0; i < zeilen.size(); ++i) {
            if (!zeilen[i].section || !gleich(*zeilen[i].section, section)) continue;
            size_t j = i + 1;
            while (j < zeilen.size() && !zeilen[j].section)
                ++j;
            r.emplace_back(i, j);
            // Continues at j, the next header, once the loop's ++i runs.
            i = j - 1;
        }
        return r;
    }
    // The first match over all sections of that name, in file order.
    std::optional<size_t> schluessel(const QString& section, const QString& key) const {
        for (auto [von, bis] : bereiche(section))
            for (size_t i = von + 1; i < bis; ++i)
                if (zeilen[i].key && gleich(*zeilen[i].key, key)) return i;
        return std::nullopt;
    }
};

IniDatei::IniDatei(QString dateiName) : FDateiName(MitSchraegstrich(dateiName)) {}

QString IniDatei::FileNameAufgeloest() const {
    return FDateiName.isEmpty() ? QString() : PfadOhneGrossKlein(FDateiName);
}

// With no name, or a file that cannot be opened, the content is empty and vorhanden is false:
// reads return their defaults and writes start from no lines.
IniDatei::Inhalt IniDatei::laden() const {
    Inhalt in;
    if (FDateiName.isEmpty()) return in;
    QFile f(FileNameAufgeloest());
    if (!f.open(QIODevice::ReadOnly)) return in;
    QByteArray daten = f.readAll();
    in.vorhanden = true;
    // The BOM is cut off before splitting so that it does not become part of the first line. The
    // flag puts it back on saving.
    if (daten.startsWith("\xEF\xBB\xBF")) {
        in.bom = true;
        daten.remove(0, 3);
    }
    // One CRLF anywhere makes CRLF the line end for every line added later.
    if (daten.contains("\r\n")) in.zeilenende = QStringLiteral("\r\n");
    qsizetype von = 0;
    while (von < daten.size()) {
        // Lines split at LF; a CR just before it moves into ende, so each stored line end is
        // exactly what was read. A final LF leaves no empty last line, because von then reaches
        // the end.
        qsizetype bis = daten.indexOf('\n', von);
        QByteArray ende = "\n";
        if (bis < 0) {
            bis = daten.size();
            ende.clear();
        }
        QByteArray roh = daten.mid(von, bis - von);
        if (roh.endsWith('\r')) {
            roh.chop(1);
            ende.prepend('\r');
        }
        Zeile z = zerlegen(QString::fromUtf8(roh));
        z.roh = roh;
        z.ende = ende;
        in.zeilen.push_back(std::move(z));
        von = bis + 1;
    }
    return in;
}

bool IniDatei::speichern(const Inhalt& in) const {
    if (FDateiName.isEmpty()) return false;
    QByteArray daten;
    if (in.bom) daten = "\xEF\xBB\xBF";
    const QByteArray zeilenende = in.zeilenende.toUtf8();
    for (size_t i = 0; i < in.zeilen.size(); ++i) {
        const Zeile& z = in.zeilen[i];
        daten += z.roh;
        daten += z.ende;
        // A last line without line feed gets one when another line follows.
        if (i + 1 < in.zeilen.size() && !z.ende.endsWith('\n'))
            daten += z.ende.isEmpty() ? zeilenende : QByteArray("\n");
    }
    // The whole file is written in one call to DateiErsetzen; its ok() is the result.
    return DateiErsetzen(FileNameAufgeloest().toStdString(),
                         std::string_view(daten.constData(), size_t(daten.size())))
        .ok();
}

QString IniDatei::ReadString(const QString& section, const QString& key,
                             const QString& vorgabe) const {
    const Inhalt in = laden();
    const auto i = in.schluessel(section, key);
    return i ? in.zeilen[*i].wert : vorgabe;
}

// Decimal first, then hex with "0x" or "$": "$1F" gives 31, "0x10" gives 16. A missing key reads
// as empty, fails every parse and gives vorgabe.
int IniDatei::ReadInteger(const QString& section, const QString& key, int vorgabe) const {
    const QString s = ReadString(section, key).trimmed();
    bool ok = false;
    int v = s.toInt(&ok);
    if (!ok && (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)))
        v = s.mid(2).toInt(&ok, 16);
    else if (!ok && s.startsWith(QLatin1Char('$')))
        v = s.mid(1).toInt(&ok, 16);
    return ok ? v : vorgabe;
}

// Any integer counts, and every non-zero one is true ("2" is true). The words match in any case
// because the text is lowered.
bool IniDatei::ReadBool(const QString& section, const QString& key, bool vorgabe) const {
    const QString s = ReadString(section, key).trimmed().toLower();
    bool ok = false;
    const int v = s.toInt(&ok);
    if (ok) return v != 0;
    if (s == QLatin1String("true") || s == QLatin1String("yes") || s == QLatin1String("on"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("no") || s == QLatin1String("off"))
        return false;
    return vorgabe;
}

bool IniDatei::WriteString(const QString& section, const QString& key, const QString& wert) {
    if (key.trimmed().isEmpty()) return false;
    Inhalt in = laden();
    // An existing key keeps its spelling and its line end. The line is rebuilt as key=value, so
    // its old spacing and quotes are gone, and the value is written without quotes.
    if (const auto i = in.schluessel(section, key)) {
        Zeile& z = in.zeilen[*i];
        z.text = *z.key + QLatin1Char('=') + wert;
        z.roh = z.text.toUtf8();
        z.wert = wert;
        return speichern(in);
    }
    // Parsed so that the new line has its key and value set, like lines that were read.
    Zeile neu = zerlegen(key + QLatin1Char('=') + wert);
    const auto bereiche = in.bereiche(section);
    if (!bereiche.empty()) {
        // After the last non-blank line of the first section of that name.
        auto [von, bis] = bereiche.front();
        size_t nach = bis;
        // Blank lines at the end of the section stay behind the new key. For [S], a=1, blank, [T]
        // the range is (0,3), nach drops to 2, and the key goes in before the blank line.
        while (nach > von + 1 && in.zeilen[nach - 1].text.trimmed().isEmpty())
            --nach;
        neu.ende = in.zeilenende.toUtf8();
        in.zeilen.insert(in.zeilen.begin() + std::ptrdiff_t(nach), neu);
    } else {
        // A new section goes to the file end. speichern adds a line feed when the old last line
        // had none.
        Zeile kopf = zerlegen(QLatin1Char('[') + section + QLatin1Char(']'));
        kopf.ende = neu.ende = in.zeilenende.toUtf8();
        in.zeilen.push_back(kopf);
        in.zeilen.push_back(neu);
    }
    return speichern(in);
}

bool IniDatei::WriteInteger(const QString& section, const QString& key, int wert) {
    return WriteString(section, key, QString::number(wert));
}

bool IniDatei::WriteBool(const QString& section, const QString& key, bool wert) {
    return WriteString(section, key, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniDatei::DeleteKey(const QString& section, const QString& key) {
    Inhalt in = laden();
    const auto i = in.schluessel(section, key);
    // A missing key counts as success and writes nothing. Only the first match is removed.
    if (!i) return true;
    in.zeilen.erase(in.zeilen.begin() + std::ptrdiff_t(*i));
    return speichern(in);
}

bool IniDatei::EraseSection(const QString& section) {
    Inhalt in = laden();
    auto bereiche = in.bereiche(section);
    if (bereiche.empty()) return true;
    // Erased from the back so that the indices of the earlier ranges stay valid.
    for (auto it = bereiche.rbegin(); it != bereiche.rend(); ++it)
        in.zeilen.erase(in.zeilen.begin() + std::ptrdiff_t(it->first),
                        in.zeilen.begin() + std::ptrdiff_t(it->second));
    return speichern(in);
}

bool IniDatei::SectionExists(const QString& section) const {
    return !laden().bereiche(section).empty();
}

bool IniDatei::ValueExists(const QString& section, const QString& key) const {
    return laden().schluessel(section, key).has_value();
}

// Collects the keys of every section with that name. A key that repeats under another case is
// listed once, in its first spelling.
QStringList IniDatei::ReadSection(const QString& section) const {
    const Inhalt in = laden();
    QStringList keys;
    for (auto [von, bis] : in.bereiche(section))
        for (size_t i = von + 1; i < bis; ++i) {
            const auto& k = in.zeilen[i].key;
            if (!k) continue;
            bool schonDa = false;
            for (const QString& vorhanden : keys)
                schonDa = schonDa || gleich(vorhanden, *k);
            if (!schonDa) keys << *k;
        }
    return keys;
}

// Section names in file order; repeats in another case are listed once, in their first spelling.
QStringList IniDatei::ReadSections() const {
    const Inhalt in = laden();
    QStringList r;
    for (const Zeile& z : in.zeilen) {
        if (!z.section) continue;
        bool schonDa = false;
        for (const QString& s : r)
            schonDa = schonDa || gleich(s, *z.section);
        if (!schonDa) r << *z.section;
    }
    return r;
}

} // namespace brenvik
