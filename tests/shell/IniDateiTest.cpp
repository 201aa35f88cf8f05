/*
 * Tests IniDatei, which reads and writes sections and keys of an INI file on disk. Section, key
 * and file names match without regard to case, and a missing file or key yields the caller's
 * default. A write changes only the lines it concerns and keeps every other byte, line ending and
 * byte order mark. Each test writes its input bytes with schreibeDatei into a fresh temporary
 * folder, builds an IniDatei on that path, and checks either the values read or the file bytes
 * read back with leseDatei.
 */
#include "IniDatei.h"
#include "TestHilfe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brenvik;
using brenvik::test::leseDatei;
using brenvik::test::schreibeDatei;

namespace {

// Gives each test its own temporary folder, so files written by one test never reach another.
class IniDateiTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // Joins the temporary folder and a file name, which may include a subfolder, with a slash.
    QString pfad(const QString& name) const { return tmp.path() + QLatin1Char('/') + name; }
};

// Both section and key names ignore case, but a key is found only in its own section, as the last
// check shows.
TEST_F(IniDateiTest, NamesCompareWithoutCase) {
    // Spaces around the equals sign belong to neither key nor value: LogLevel = Detail reads back
    // as Detail.
    schreibeDatei(pfad("a.ini"), "[Standards]\nLogLevel = Detail\n[Ordner]\nDatenRoot=/d\n");
    IniDatei ini(pfad("a.ini"));
    EXPECT_EQ(ini.ReadString("STANDARDS", "loglevel"), "Detail");
    EXPECT_EQ(ini.ReadString("ordner", "DATENROOT"), "/d");
    EXPECT_TRUE(ini.SectionExists("sTaNdArDs"));
    EXPECT_TRUE(ini.ValueExists("Ordner", "datenroot"));
    EXPECT_FALSE(ini.ValueExists("Standards", "DatenRoot"));
}

// A missing file reads like an empty one for every reader. An object built on an empty path still
// returns defaults but refuses writes with false.
TEST_F(IniDateiTest, MissingFileReadsAsEmptyAndEveryKeyHasItsDefault) {
    IniDatei ini(pfad("fehlt.ini"));
    EXPECT_EQ(ini.ReadString("S", "K", "vorgabe"), "vorgabe");
    EXPECT_EQ(ini.ReadInteger("S", "K", 7), 7);
    EXPECT_TRUE(ini.ReadBool("S", "K", true));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    IniDatei leer{QString()};
    EXPECT_EQ(leer.ReadString("S", "K", "v"), "v");
    EXPECT_FALSE(leer.WriteString("S", "K", "v"));
}

TEST_F(IniDateiTest, ValuesAndBooleans) {
    // Covers the boolean spellings 1, 0, True and no, a value that is no boolean, an integer
    // padded by spaces, a $-prefixed number, a quoted value with inner spaces, an empty value and
    // a comment line.
    schreibeDatei(pfad("b.ini"), "[S]\neins=1\nnull=0\nwahr=True\nnein=no\nfalsch=xyz\n"
                                 "zahl= 42 \nhex=$1F\nzitat=\"  mit Rand  \"\nleer=\n"
                                 "; kommentar=9\n");
    IniDatei ini(pfad("b.ini"));
    EXPECT_TRUE(ini.ReadBool("S", "eins", false));
    EXPECT_FALSE(ini.ReadBool("S", "null", true));
    EXPECT_TRUE(ini.ReadBool("S", "wahr", false));
    EXPECT_FALSE(ini.ReadBool("S", "nein", true));
    EXPECT_TRUE(ini.ReadBool("S", "falsch", true)); // not a boolean: default
    EXPECT_EQ(ini.ReadInteger("S", "zahl", 0), 42);
    // The $ prefix marks hexadecimal, so $1F gives 1*16+15 = 31.
    EXPECT_EQ(ini.ReadInteger("S", "hex", 0), 31);
    // The quotes are removed, but the spaces inside them are kept.
    EXPECT_EQ(ini.ReadString("S", "zitat"), "  mit Rand  ");
    // A key with nothing after the equals sign yields an empty string rather than the default.
    EXPECT_EQ(ini.ReadString("S", "leer", "vorgabe"), ""); // present but empty
    // A line starting with a semicolon is a comment, so no key is formed from it.
    EXPECT_FALSE(ini.ValueExists("S", "; kommentar"));
}

// A write replaces only its key's line and drops the spaces the old line had (B = 2 becomes
// B=neu), using the file's CR LF endings. A new key goes after the last key of its section, before
// the blank line, and a new section goes at the end. EraseSection removes the header and its keys
// but leaves the blank line before it.
TEST_F(IniDateiTest, WritingOneKeyKeepsEverythingElse) {
    const QByteArray vorher = "; Kopf\r\n[Eins]\r\nA=1\r\n\r\n[Zwei]\r\nB = 2\r\nC=3\r\n";
    schreibeDatei(pfad("c.ini"), vorher);
    IniDatei ini(pfad("c.ini"));
    ASSERT_TRUE(ini.WriteString("zwei", "b", "neu"));
    EXPECT_EQ(leseDatei(pfad("c.ini")),
              "; Kopf\r\n[Eins]\r\nA=1\r\n\r\n[Zwei]\r\nB=neu\r\nC=3\r\n");
    ASSERT_TRUE(ini.WriteString("Eins", "N", "x"));
    EXPECT_EQ(leseDatei(pfad("c.ini")),
              "; Kopf\r\n[Eins]\r\nA=1\r\nN=x\r\n\r\n[Zwei]\r\nB=neu\r\nC=3\r\n");
    ASSERT_TRUE(ini.WriteBool("Drei", "D", true));
    EXPECT_TRUE(leseDatei(pfad("c.ini")).endsWith("C=3\r\n[Drei]\r\nD=1\r\n"));
    ASSERT_TRUE(ini.DeleteKey("EINS", "a"));
    ASSERT_TRUE(ini.EraseSection("zwei"));
    EXPECT_EQ(leseDatei(pfad("c.ini")), "; Kopf\r\n[Eins]\r\nN=x\r\n\r\n[Drei]\r\nD=1\r\n");
}

// A write on a missing file creates it with LF endings. A leading byte order mark does not stop
// the first section name from matching, and a write keeps the mark in front.
TEST_F(IniDateiTest, WritingCreatesAMissingFileAndKeepsAByteOrderMark) {
    IniDatei neu(pfad("neu.ini"));
    ASSERT_TRUE(neu.WriteInteger("S", "K", -5));
    EXPECT_EQ(leseDatei(pfad("neu.ini")), "[S]\nK=-5\n");

    schreibeDatei(pfad("bom.ini"), "\xEF\xBB\xBF[Büro]\nOrt=Köln\n");
    IniDatei bom(pfad("bom.ini"));
    EXPECT_EQ(bom.ReadString("BÜRO", "ort"), QStringLiteral("Köln"));
    ASSERT_TRUE(bom.WriteString("Büro", "Ort", QStringLiteral("Düren")));
    EXPECT_EQ(leseDatei(pfad("bom.ini")), "\xEF\xBB\xBF[Büro]\nOrt=Düren\n");
}

// Both folder and file name are matched without case. Reading and writing through the differently
// cased path reach the existing file, and no second file is created.
TEST_F(IniDateiTest, FileNameIsLookedUpWithoutCase) {
    schreibeDatei(pfad("Unter/KELVANTA.INI"), "[Version]\nMorvana=1\n");
    IniDatei ini(pfad("unter/Kelvanta.Ini"));
    EXPECT_TRUE(ini.ReadBool("Version", "Morvana", false));
    ASSERT_TRUE(ini.WriteString("Version", "Morvana", "0"));
    // The existing file was changed; no second file appeared.
    EXPECT_EQ(QDir(pfad("Unter")).entryList(QDir::Files), QStringList{"KELVANTA.INI"});
    EXPECT_EQ(leseDatei(pfad("Unter/KELVANTA.INI")), "[Version]\nMorvana=0\n");
}

// Two objects whose paths differ only in case share one file, and each sees the other's writes on
// its next read. ReadSection lists the keys in file order.
TEST_F(IniDateiTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
    IniDatei a(pfad("d.ini")), b(pfad("D.INI"));
    ASSERT_TRUE(a.WriteString("S", "x", "1"));
    ASSERT_TRUE(b.WriteString("S", "y", "2"));
    EXPECT_EQ(a.ReadString("S", "y"), "2");
    EXPECT_EQ(a.ReadSection("S"), (QStringList{"x", "y"}));
}

} // namespace

namespace {

// Lines in another encoding than UTF-8 (a path written on a Windows machine)
// and any line end survive a write of another key byte for byte.
TEST_F(IniDateiTest, AWriteKeepsEveryOtherLineByteForByte) {
    // Each case holds the file bytes before and the exact bytes after setting Standards/KVZusatz
    // to 2,5. A missing section is appended with LF endings. A last line without an ending first
    // gets LF, and a last line ending in a lone CR is completed to CR LF.
    struct Fall {
        const char* name;
        QByteArray vorher, nachher;
    } faelle[] = {
        {"Latin-1 und CR LF",
         "[Ordner]\r\nDatenRoot=/home/J\xF6rg\r\n[Standards]\r\nKVZusatz=1,7\r\n",
         "[Ordner]\r\nDatenRoot=/home/J\xF6rg\r\n[Standards]\r\nKVZusatz=2,5\r\n"},
        {"gemischte Zeilenenden", "[Standards]\nKVZusatz=1,7\r\n; \xE4\xF6\xFC\n",
         "[Standards]\nKVZusatz=2,5\r\n; \xE4\xF6\xFC\n"},
        {"letzte Zeile ohne Ende", "[Ordner]\nName=M\xFCller",
         "[Ordner]\nName=M\xFCller\n"
         "[Standards]\nKVZusatz=2,5\n"},
        // found by fuzzing: a last line ending in a lone carriage return
        {"letzte Zeile mit CR", "Da%s\xE6\r", "Da%s\xE6\r\n[Standards]\nKVZusatz=2,5\n"},
        {"neuer Schluessel", "\xEF\xBB\xBF[Standards]\r\nx=\xFF\xFE\r\n",
         "\xEF\xBB\xBF[Standards]\r\nx=\xFF\xFE\r\nKVZusatz=2,5\r\n"},
    };
    // Every case starts from freshly written bytes and a new object, so nothing carries over
    // between cases, and a failure names its case.
    for (const Fall& f : faelle) {
        schreibeDatei(pfad("Param24.ini"), f.vorher);
        IniDatei ini(pfad("Param24.ini"));
        ASSERT_TRUE(ini.WriteString("Standards", "KVZusatz", "2,5")) << f.name;
        EXPECT_EQ(leseDatei(pfad("Param24.ini")), f.nachher) << f.name;
    }
}

} // namespace
