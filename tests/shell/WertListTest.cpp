/*
 * Tests TWertList, a list of key=value lines with case-insensitive keys, nested lists after a
 * separator character, typed getters and setters, and loading and saving of files. Each TEST
 * builds its own list, and schluessel reads back the original lines in order so that positions can
 * be compared as a whole. One test drives random adds and deletes against a std::map to check that
 * the list's lookup agrees with a plain map. The last two tests cover a line of 100000 separators
 * and entries with empty keys surviving a save and reload.
 */
#include "WertList.h"
#include "TestHilfe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace brenvik;
using brenvik::test::leseDatei;
using brenvik::test::schreibeDatei;

namespace {

QStringList schluessel(const TWertList& l) {
    QStringList r;
    for (int i = 0; i < l.Count(); ++i)
        r << l.OriginalByIndex(i);
    return r;
}

TEST(WertList, CaseInsensitiveKeys) {
    TWertList l;
    EXPECT_EQ(l.Add("Name=1"), 0);
    // A key that differs only in case counts as a duplicate: Add returns -1 and keeps the first
    // value.
    EXPECT_EQ(l.Add("NAME=2"), -1);
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l.WertByStr("nAmE"), "1");
    // Case folding also covers non-ASCII letters; ParameterByIndex gives the key in lower case,
    // while OriginalByIndex keeps the line as it was added.
    EXPECT_EQ(l.Add(QStringLiteral("Ärger=a")), 1);
    EXPECT_EQ(l.IndexOf(QStringLiteral("äRGER")), 1);
    EXPECT_EQ(l.ParameterByIndex(1), QStringLiteral("ärger"));
    EXPECT_EQ(l.OriginalByIndex(1), QStringLiteral("Ärger=a"));

    // Constructed with true, the list keys by exact case, so NAME becomes a second entry and a
    // lookup with nAmE finds nothing.
    TWertList gross(true);
    EXPECT_EQ(gross.Add("Name=1"), 0);
    EXPECT_EQ(gross.Add("NAME=2"), 1);
    EXPECT_EQ(gross.WertByStr("nAmE"), "");
    EXPECT_EQ(gross.WertByStr("NAME"), "2");
}

TEST(WertList, LineFormsAndNestedItems) {
    TWertList l;
    l.Add("nurKey");
    // A line without = is a key with an empty value.
    EXPECT_EQ(l.WertByStr("nurkey"), "");
    EXPECT_EQ(l.OriginalByStr("nurkey"), "nurKey");
    // Text after the separator becomes a nested list of its own lines, reached through the
    // Additional calls, while the original line is kept unchanged.
    l.Add(QStringLiteral("Name=Meier¶Ort=Bonn"));
    EXPECT_EQ(l.WertByStr("name"), "Meier");
    EXPECT_EQ(l.AdditionalItemByStr("name", "ort"), "Bonn");
    EXPECT_EQ(l.AdditionalStrByStr("name"), "Ort=Bonn\r\n");
    EXPECT_EQ(l.OriginalByIndex(1), QStringLiteral("Name=Meier¶Ort=Bonn"));
    l.Add(QStringLiteral("a=1=2¶b=3¶c=4"));
    // Only the first = splits key from value, and nested lists nest again: b's nested list holds
    // c.
    EXPECT_EQ(l.WertByStr("a"), "1=2");
    EXPECT_EQ(l.OriginalByStr("a"), QStringLiteral("a=1=2¶b=3¶c=4"));
    EXPECT_EQ(l.AdditionalListByStr("a")->AdditionalItemByStr("b", "c"), "4");
    EXPECT_EQ(l.Text(), QStringLiteral("nurKey\r\nName=Meier¶Ort=Bonn\r\na=1=2¶b=3¶c=4\r\n"));

    // Setting an item in a nested list rewrites the original line: Ort is replaced in place and
    // PLZ is appended at the end.
    l.SetAdditionalItemByStr("name", "Ort", "Köln");
    l.SetAdditionalItemByStr("name", "PLZ", "50667");
    EXPECT_EQ(l.OriginalByStr("name"), QStringLiteral("Name=Meier¶Ort=Köln¶PLZ=50667"));
    l.SetAdditionalItemByStr("nurkey", "x", "1"); // no nested list: nothing
    EXPECT_EQ(l.AdditionalListByStr("nurkey"), nullptr);
    l.SetAdditionalStrByStr("nurkey", "x=9");
    EXPECT_EQ(l.OriginalByStr("nurkey"), QStringLiteral("nurKey¶x=9"));
    l.SetAdditionalStrByStr("neu", "y=1"); // missing key: appended without items
    EXPECT_EQ(l.OriginalByStr("neu"), "neu");
    auto andere = std::make_unique<TWertList>();
    andere->Add("z=5");
    // SetAdditionalListByStr takes ownership of the given list and attaches it to the key.
    l.SetAdditionalListByStr("neu", std::move(andere));
    EXPECT_EQ(l.AdditionalItemByStr("neu", "z"), "5");
    EXPECT_NE(l.AdditionalListByIndex(l.IndexOf("a")), nullptr);
}

TEST(WertList, TypedAccess) {
    TWertList l;
    // Setting a missing key appends it.
    l.SetZahlByStr("fehlt", 42);
    EXPECT_EQ(l.OriginalByStr("fehlt"), "fehlt=42");
    l.Add("neg=-7");
    // A $ prefix reads as hexadecimal, so $FF gives 255.
    l.Add("hex=$FF");
    l.Add("text=abc");
    EXPECT_EQ(l.ZahlByStr("neg"), -7);
    EXPECT_EQ(l.ColorByStr("hex"), 255);
    // Text that is not a number gives 0, and out-of-range indexes give 0 or an empty string
    // instead of throwing.
    EXPECT_EQ(l.ZahlByStr("text"), 0);
    EXPECT_EQ(l.ZahlByIndex(99), 0);
    EXPECT_EQ(l.WertByIndex(-1), "");

    l.Add("betrag=1234,56789");
    // Currency values round to four decimal places and use a comma as the decimal mark: 1234,56789
    // becomes 12345679/10000, that is 1234,5679.
    EXPECT_EQ(l.CurrByStr("betrag"), Zahl::bruch(12345679, 10000));
    EXPECT_EQ(l.CurrByStr("text"), Zahl(0));
    l.SetCurrByStr("preis", Zahl::bruch(125, 10));
    // Writing drops trailing zeros, so 125/10 is written as 12,5.
    EXPECT_EQ(l.WertByStr("preis"), "12,5");

    l.Add("tag=24.12.2023");
    l.Add("mitZeit=24.12.2023 10:00");
    l.Add("tage=45000");
    EXPECT_EQ(l.DateTimeByStr("tag"), QDateTime(QDate(2023, 12, 24), QTime(0, 0)));
    // A date with hours and minutes but no seconds does not parse and, like plain text, gives the
    // day-zero value; a missing key gives yet another value.
    EXPECT_EQ(l.DateTimeByStr("mitZeit"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(l.DateTimeByStr("keiner"), QDateTime(QDate(1, 1, 1), QTime(0, 0)));
    // A bare number is read as a count of days from that day-zero value.
    EXPECT_EQ(l.DateTimeByIndex(l.IndexOf("tage")), QDateTime(QDate(2023, 3, 15), QTime(0, 0)));
    EXPECT_EQ(l.DateTimeByIndex(l.IndexOf("text")), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    l.SetDateTimeByStr("d1", QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    l.SetDateTimeByStr("d2", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    // A time of midnight is written as the date alone; any other time adds hh:mm:ss.
    EXPECT_EQ(l.WertByStr("d1"), "02.01.2024");
    EXPECT_EQ(l.WertByStr("d2"), "02.01.2024 03:04:05");

    l.Add("Gross=MiXeD");
    EXPECT_EQ(l.WertLowerByStr("gross"), "mixed");
    QObject o;
    l.SetObjektByStr("obj", &o);
    EXPECT_EQ(l.ObjektByStr("OBJ"), &o);
    // SetValues and Values are another setter and getter by key, also case-insensitive.
    l.SetValues("v", "w");
    EXPECT_EQ(l.Values("V"), "w");
}

TEST(WertList, DeleteAreaInsertMoveExchange) {
    TWertList l;
    for (const char* k : {"a", "b", "c", "d", "e"})
        l.Add(k);
    // DeleteArea removes the named entry and everything after it, then returns how many went: b
    // through e is 4, and an unknown key removes nothing and returns 0.
    EXPECT_EQ(l.DeleteArea("B"), 4);
    EXPECT_EQ(schluessel(l), QStringList{"a"});
    EXPECT_EQ(l.DeleteArea("fehlt"), 0);
    EXPECT_EQ(l.IndexOf("c"), -1);

    for (const char* k : {"b", "c"})
        l.Add(k);
    // Liste returns the keys in reverse order.
    EXPECT_EQ(l.Liste(), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(l.Insert(1, "x=1"), 1);
    // An index past the end appends and returns the new position, here 4.
    EXPECT_EQ(l.Insert(99, "y"), 4);
    EXPECT_EQ(l.Insert(0, "X=2"), 1); // existing key: new value, same place
    EXPECT_EQ(schluessel(l), (QStringList{"a", "x=2", "b", "c", "y"}));
    // Move takes the entry out of position 0 and puts it at position 3.
    l.Move(0, 3);
    EXPECT_EQ(schluessel(l), (QStringList{"x=2", "b", "c", "a", "y"}));
    l.Exchange(0, 4);
    EXPECT_EQ(schluessel(l), (QStringList{"y", "b", "c", "a", "x=2"}));
    // After the inserts, moves and exchanges, every key still maps to its current position.
    for (int i = 0; i < l.Count(); ++i)
        EXPECT_EQ(l.IndexOf(l.ParameterByIndex(i)), i);
    l.Delete(1);
    l.Delete(17); // ignored
    EXPECT_EQ(schluessel(l), (QStringList{"y", "c", "a", "x=2"}));
    EXPECT_EQ(l.IndexOf("x"), 3);
    // With four entries, index 4 is out of range, so Exchange and Move throw TWertListFehler
    // instead of ignoring it as Delete does.
    EXPECT_THROW(l.Exchange(0, 4), TWertListFehler);
    try {
        l.Move(-1, 0);
        FAIL();
    } catch (const TWertListFehler& f) {
        EXPECT_STREQ(f.what(), "Move : wrong value ");
    }
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.IndexOf("y"), -1);
}

TEST(WertList, KeysThatCannotBeStored) {
    TWertList l;
    // Keys are limited to 255 characters.
    EXPECT_THROW(l.Add(QString(256, 'k') + "=1"), TWertListFehler);
    EXPECT_EQ(l.Add(QString(255, 'k') + "=1"), 0);
    EXPECT_THROW(l.Add(QStringLiteral("tab\tkey")), TWertListFehler);
    // Keys must be made of characters the list can store: a tab, code 255 and characters outside
    // Windows-1252 are rejected, while € is accepted.
    EXPECT_THROW(l.Add(QStringLiteral("ÿ")), TWertListFehler); // code 255
    EXPECT_THROW(l.Add(QStringLiteral("日本")), TWertListFehler);
    EXPECT_EQ(l.Add(QStringLiteral("€uro=1")), 1); // Windows-1252 code 128
    EXPECT_EQ(l.IndexOf(QStringLiteral("\tnope")), -1);
    // AddStrings skips a line it cannot store instead of throwing, so the count is 4: the long
    // key, €uro, ok1 and ok2.
    l.AddStrings({"ok1=1", "bad\x01", "ok2=2"});
    EXPECT_EQ(l.WertByStr("ok2"), "2");
    EXPECT_EQ(l.Count(), 4);
}

TEST(WertList, NotProvidedOperationsRaise) {
    TWertList l;
    // These inherited operations are not supported and throw.
    EXPECT_THROW(l.Append("x"), TWertListFehler);
    EXPECT_THROW(l.Find("x"), TWertListFehler);
    EXPECT_THROW(l.GetAdditional(0), TWertListFehler);
    EXPECT_THROW(l.ParameterArray(), TWertListFehler);
    try {
        l.WertArray();
    } catch (const TWertListFehler& f) {
        EXPECT_STREQ(f.what(), "GetWert:Anweisung in TWertList nicht Implementiert!");
    }
}

// The character tree against a plain map, with many shared prefixes.
TEST(WertList, IndexAgreesWithAMapUnderAddsAndDeletes) {
    // A fixed seed makes every run use the same sequence.
    std::mt19937 zufall(7);
    // Few characters in both cases, with keys of up to four characters including the empty key,
    // give many repeats and shared prefixes.
    const QString zeichen = QStringLiteral("abAB1.");
    TWertList l;
    std::map<QString, int> soll; // lower-case key -> value
    for (int runde = 0; runde < 3000; ++runde) {
        QString k;
        const int n = int(zufall() % 5);
        for (int i = 0; i < n; ++i)
            k += zeichen[qsizetype(zufall() % zeichen.size())];
        // About one round in four deletes; the rest add, and Add must fail exactly when the
        // lower-cased key is already in the map.
        if (zufall() % 4 == 0) {
            const int pos = l.IndexOf(k);
            ASSERT_EQ(pos >= 0, soll.count(k.toLower()) == 1) << k.toStdString();
            if (pos >= 0) {
                l.Delete(pos);
                soll.erase(k.toLower());
            }
        } else {
            const int r = l.Add(k, QString::number(runde));
            ASSERT_EQ(r >= 0, soll.count(k.toLower()) == 0) << k.toStdString();
            if (r >= 0) soll[k.toLower()] = runde;
        }
    }
    ASSERT_EQ(l.Count(), int(soll.size()));
    for (const auto& [k, v] : soll)
        EXPECT_EQ(l.ZahlByStr(k.toUpper()), v) << k.toStdString();
    for (int i = 0; i < l.Count(); ++i)
        EXPECT_EQ(l.IndexOf(l.ParameterByIndex(i)), i);
}

TEST(WertList, Files) {
    QTemporaryDir tmp;
    const QString datei = tmp.path() + "/liste.txt";
    // The file mixes CRLF, LF and a lone CR and contains an empty line; the empty line is dropped
    // on loading.
    schreibeDatei(datei, "x=1\r\n\r\ny=2\nz\r");
    TWertList l;
    ASSERT_TRUE(l.LoadFromFile(datei));
    EXPECT_EQ(schluessel(l), (QStringList{"x=1", "y=2", "z"}));
    EXPECT_EQ(l.FileName(), datei);

    l.Add(QStringLiteral("Straße=Ü¶Ort=Köln"));
    const QString aus = tmp.path() + "/aus.txt";
    ASSERT_TRUE(l.SaveToFile(aus));
    // Saving writes UTF-8 with a leading three-byte prefix and CRLF after every line, including
    // the last.
    EXPECT_EQ(leseDatei(aus),
              QByteArray("\xEF\xBB\xBF") +
                  QStringLiteral("x=1\r\ny=2\r\nz\r\nStraße=Ü¶Ort=Köln\r\n").toUtf8());
    TWertList zurueck;
    ASSERT_TRUE(zurueck.LoadFromFile(aus));
    EXPECT_EQ(zurueck.Text(), l.Text());

    // Not UTF-8: read again as 8-bit text.
    schreibeDatei(tmp.path() + "/ansi.txt", "K\xF6ln=1\r\n");
    TWertList ansi;
    ASSERT_TRUE(ansi.LoadFromFile(tmp.path() + "/ansi.txt"));
    // Bytes that are not valid UTF-8 are read as 8-bit text, so the key matches its lower-case
    // form.
    EXPECT_EQ(ansi.WertByStr(QStringLiteral("köln")), "1");

    TWertList fehlt;
    EXPECT_FALSE(fehlt.LoadFromFile(tmp.path() + "/gibtsnicht"));
    // Saving does not create missing directories and reports failure instead.
    EXPECT_FALSE(l.SaveToFile(tmp.path() + "/kein/ordner/datei"));
}

} // namespace

namespace {

// A line of nothing but separators nests one list per separator: loading it
// takes time and memory in proportion to the line, and saving gives the line
// back.
TEST(WertList, ALineFullOfSeparatorsIsKeptWithoutRecursion) {
    QTemporaryDir tmp;
    const QString datei = tmp.path() + "/tief.txt";
    const QString zeile = QString(100000, QChar(0xB6));
    schreibeDatei(datei, (QStringLiteral("a=1") + zeile + QStringLiteral("b=2\r\n")).toUtf8());
    TWertList l;
    ASSERT_TRUE(l.LoadFromFile(datei));
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.WertByStr("a"), "1");
    // (Not EXPECT_EQ: a failure would print the line.)
    EXPECT_TRUE(l.OriginalByIndex(0) == QStringLiteral("a=1") + zeile + QStringLiteral("b=2"));
    const TWertList* innen = l.AdditionalListByStr("a");
    ASSERT_NE(innen, nullptr);
    EXPECT_EQ(innen->Count(), 1);
    ASSERT_TRUE(l.SaveToFile(tmp.path() + "/zurueck.txt"));
    TWertList zurueck;
    ASSERT_TRUE(zurueck.LoadFromFile(tmp.path() + "/zurueck.txt"));
    EXPECT_TRUE(zurueck.Text() == l.Text());
}

// Entries whose text form would be an empty line (and so vanish on loading).
TEST(WertList, EntriesWithAnEmptyKeySurviveSavingAndLoading) {
    QTemporaryDir tmp;
    TWertList l;
    // An entry with an empty key and an empty value; its text is the line =.
    l.Add("=");
    l.Add("a", "");
    // The empty nested entry makes a's text end in the separator and =, so its line is not empty
    // either.
    l.AdditionalListByIndex(1)->Add("", "");
    l.Add("b=1");
    EXPECT_EQ(l.Text(), "=\r\na\xC2\xB6=\r\nb=1\r\n");
    ASSERT_TRUE(l.SaveToFile(tmp.path() + "/l.txt"));
    TWertList zurueck;
    ASSERT_TRUE(zurueck.LoadFromFile(tmp.path() + "/l.txt"));
    EXPECT_EQ(zurueck.Count(), 3);
    // The empty key is stored and found at position 0 after reloading.
    EXPECT_EQ(zurueck.IndexOf(""), 0);
    EXPECT_EQ(zurueck.Text(), l.Text());
}

} // namespace
