// The settings-file reader and writer on any file content: reading never
// fails, a written value reads back, and every line the write does not
// concern stays byte for byte.
#include "IniDatei.h"
#include "FuzzDaten.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <cstdlib>

using namespace brenvik;

namespace {
// The lines after a byte-order mark, which stays at the front.
QList<QByteArray> zeilen(QByteArray b) {
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    QList<QByteArray> l = b.split('\n');
    for (QByteArray& z : l)
        if (z.endsWith('\r')) z.chop(1);
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}
// Every line of `vorher` except `ausser` appears in `nachher`, in order.
bool erhalten(const QList<QByteArray>& vorher, const QList<QByteArray>& nachher, qsizetype ausser) {
    qsizetype j = 0;
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        if (i == ausser) continue;
        while (j < nachher.size() && nachher[j] != vorher[i])
            ++j;
        if (j == nachher.size()) return false;
        ++j;
    }
    return true;
}
QString name(fuzz::Daten& d) {
    // Names and values of what a program writes: printable, no separators.
    QString s;
    for (char c : d.text())
        if (c > ' ' && c < 127 && c != '=' && c != '[' && c != ']' && c != ';' && c != '"' &&
            c != '\'')
            s += QLatin1Char(c);
    return s.left(40);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::Daten d(daten, groesse);
    const QString section = name(d), key = name(d), wert = name(d);
    const std::string inhalt = d.text();
    static QTemporaryDir tmp;
    const QString pfad = tmp.path() + QStringLiteral("/x.ini");
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(inhalt.data(), qint64(inhalt.size()));
    }
    IniDatei ini(pfad);
    for (const QString& s : ini.ReadSections())
        for (const QString& k : ini.ReadSection(s))
            ini.ReadString(s, k);
    if (key.isEmpty()) return 0;

    const QList<QByteArray> vorher = zeilen(QByteArray::fromStdString(inhalt));
    const bool hatte = ini.ValueExists(section, key);
    if (!ini.WriteString(section, key, wert)) std::abort();
    if (ini.ReadString(section, key) != wert) std::abort();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    const QList<QByteArray> nachher = zeilen(f.readAll());
    // An existing key changes its one line; otherwise nothing else changes.
    if (!hatte && !erhalten(vorher, nachher, -1)) std::abort();
    if (hatte) {
        bool einer = false;
        for (qsizetype i = 0; i < vorher.size() && !einer; ++i)
            einer = erhalten(vorher, nachher, i);
        if (!einer) std::abort();
    }
    return 0;
}
