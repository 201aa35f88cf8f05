// Every kind of file the program writes, its writer killed in the middle of
// writing: the file that was there before is still there, whole. And a write
// that fails is reported, never taken for done.
#include "DateiSchreiben.h"
#include "IniDatei.h"
#include "KLogger.h"
#include "SystemSchicht.h"
#include "TestHilfe.h"
#include "WertList.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace brenvik;
using brenvik::test::leseDatei;
using brenvik::test::schreibeDatei;

namespace {

// Runs `schreiben` in a child process that is killed once it has written
// `nach` bytes of this write into a file named `name`. True when it died so.
bool mittenImSchreibenGetoetet(const std::string& name, const std::function<void()>& schreiben,
                               std::size_t nach = kSchreibBlock) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        SchreibHakenSetzen([&](const std::string& pfad, std::size_t bisher) {
            if (pfad.ends_with("/" + name) && bisher >= nach) ::raise(SIGKILL);
            return 0;
        });
        schreiben();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Fails every write into a file named `name` with `fehler` while it lives.
struct Schreibfehler {
    Schreibfehler(const std::string& name, int fehler) {
        SchreibHakenSetzen([name, fehler](const std::string& pfad, std::size_t) {
            return pfad.ends_with("/" + name) ? fehler : 0;
        });
    }
    ~Schreibfehler() { SchreibHakenSetzen({}); }
};

// More than two blocks, so that the kill falls in the middle.
QByteArray gross(const char* zeile) {
    QByteArray b;
    while (b.size() < qsizetype(3 * kSchreibBlock))
        b += zeile;
    return b;
}

class DateiSchreibenTest : public ::testing::Test {
protected:
    QString pfad(const QString& name) const { return tmp.path() + "/" + name; }
    QStringList dateien() const { return QDir(tmp.path()).entryList(QDir::Files); }
    QTemporaryDir tmp;
};

TEST_F(DateiSchreibenTest, SettingsFile) {
    const QByteArray vorher = "[Standards]\r\nKVZusatz=1,7\r\n; " + gross("Kommentar ") + "\r\n";
    schreibeDatei(pfad("Param24.ini"), vorher);
    EXPECT_TRUE(mittenImSchreibenGetoetet("Param24.ini", [&] {
        IniDatei(pfad("Param24.ini")).WriteString("Standards", "KVZusatz", "2,5");
    }));
    EXPECT_EQ(leseDatei(pfad("Param24.ini")), vorher);

    {
        const Schreibfehler voll("Param24.ini", ENOSPC);
        EXPECT_FALSE(IniDatei(pfad("Param24.ini")).WriteString("Standards", "KVZusatz", "2,5"));
    }
    EXPECT_EQ(leseDatei(pfad("Param24.ini")), vorher);
    ASSERT_TRUE(IniDatei(pfad("Param24.ini")).WriteString("Standards", "KVZusatz", "2,5"));
    EXPECT_TRUE(leseDatei(pfad("Param24.ini")).startsWith("[Standards]\r\nKVZusatz=2,5\r\n; "));
}

TEST_F(DateiSchreibenTest, MachineSettingsStore) {
    const QString datei = SystemSchicht::registryDatei(tmp.path());
    const QByteArray vorher =
        "[HKEY_LOCAL_MACHINE\\Software\\Kelvanta\\]\nDatenRoot=/alt\n; " + gross("x") + "\n";
    schreibeDatei(datei, vorher);
    const std::string name = QFileInfo(datei).fileName().toStdString();
    EXPECT_TRUE(mittenImSchreibenGetoetet(name, [&] {
        System().registrySchreiben(tmp.path(), "Software\\Kelvanta\\", {{"DatenRoot", "/neu"}});
    }));
    EXPECT_EQ(leseDatei(datei), vorher);

    const Schreibfehler voll(name, ENOSPC);
    EXPECT_EQ(
        System().registrySchreiben(tmp.path(), "Software\\Kelvanta\\", {{"DatenRoot", "/neu"}}),
        SystemSchicht::RegistryErgebnis::Fehlgeschlagen);
    EXPECT_EQ(leseDatei(datei), vorher);
}

TEST_F(DateiSchreibenTest, ValueList) {
    TWertList l;
    for (int i = 0; i < 2000; ++i)
        l.Add(QStringLiteral("Schluessel%1=Wert").arg(i));
    ASSERT_TRUE(l.SaveToFile(pfad("liste.txt")));
    const QByteArray vorher = leseDatei(pfad("liste.txt"));
    l.SetWertByStr("Schluessel0", "neu");
    EXPECT_TRUE(mittenImSchreibenGetoetet("liste.txt", [&] { l.SaveToFile(pfad("liste.txt")); }));
    EXPECT_EQ(leseDatei(pfad("liste.txt")), vorher);

    const Schreibfehler voll("liste.txt", ENOSPC);
    EXPECT_FALSE(l.SaveToFile(pfad("liste.txt")));
    EXPECT_EQ(leseDatei(pfad("liste.txt")), vorher);
}

// Only the replaced file and, after a kill, the unfinished temporary file.
TEST_F(DateiSchreibenTest, AFailedReplacementLeavesNoTemporaryFile) {
    schreibeDatei(pfad("a.ini"), "[S]\nx=1\n");
    {
        const Schreibfehler voll("a.ini", ENOSPC);
        const Schreibergebnis r =
            DateiErsetzen(pfad("a.ini").toStdString(), gross("y").toStdString());
        EXPECT_EQ(r.fehlerNummer, ENOSPC);
        EXPECT_EQ(r.grund, "Der Datentr\u00e4ger ist voll.");
    }
    EXPECT_EQ(dateien(), QStringList{"a.ini"});
    QDir().mkdir(pfad("ordner.ini"));
    EXPECT_EQ(DateiErsetzen(pfad("ordner.ini").toStdString(), "x").fehlerNummer, EISDIR);
    EXPECT_TRUE(QFileInfo(pfad("ordner.ini")).isDir());
}

TEST_F(DateiSchreibenTest, PermissionsOfAReplacedFileStay) {
    schreibeDatei(pfad("p.ini"), "alt");
    QFile::setPermissions(pfad("p.ini"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(DateiErsetzen(pfad("p.ini").toStdString(), "neu").ok());
    EXPECT_EQ(QFile::permissions(pfad("p.ini")), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ReadUser | QFile::WriteUser |
                                                     QFile::ReadGroup);
    EXPECT_EQ(leseDatei(pfad("p.ini")), "neu");
}

// ---- The log ----

class LogSchreibenTest : public DateiSchreibenTest {
protected:
    void SetUp() override {
        logger = test::loggerImOrdner(tmp.path());
        logger->SetLogWriteLevel(tLogWriteAlways);
        logger->SetOnSchreibfehler([this](const std::string& datei, const std::string& grund) {
            meldungen.push_back(datei + ": " + grund);
        });
    }
    void TearDown() override {
        SchreibHakenSetzen({});
        test::loggerFreigeben();
    }
    std::string log() const { return pfad("Protokoll.Log").toStdString(); }

    TLogger* logger = nullptr;
    std::vector<std::string> meldungen;
};

TEST_F(LogSchreibenTest, KilledWhileAppendingTheFileKeepsWhatItHeld) {
    for (const bool thread : {false, true}) {
        QFile::remove(pfad("Protokoll.Log"));
        EXPECT_TRUE(mittenImSchreibenGetoetet(
            "Protokoll.Log",
            [&] {
                if (thread) LogThreadSchreiben(true);
                logger->SetLogFile(log());
                for (int i = 0; i < 100; ++i)
                    logger->Write(tLogTypInfo, "Zeile " + std::to_string(i));
                for (int i = 0; thread && i < 500; ++i) {
                    if (leseDatei(pfad("Protokoll.Log")).contains("Zeile 99\n")) break;
                    QThread::msleep(10);
                }
                logger->Write(tLogTypInfo, std::string(3 * kSchreibBlock, 'z'));
                TLogger::ReleaseInstance();
            },
            2 * kSchreibBlock))
            << thread;
        const QByteArray inhalt = leseDatei(pfad("Protokoll.Log"));
        for (int i = 0; i < 100; ++i)
            EXPECT_TRUE(inhalt.contains("Def GroupZeile " + QByteArray::number(i) + "\n"))
                << thread << " " << i;
    }
}

TEST_F(LogSchreibenTest, KilledInTheFirstWriteOfARunTheLastRunsLogStays) {
    const QByteArray vorher = "vom letzten Lauf\n" + gross("alte Zeile\n");
    schreibeDatei(pfad("Protokoll.Log"), vorher);
    EXPECT_TRUE(mittenImSchreibenGetoetet("Protokoll.Log", [&] {
        logger->SetLogFile(log());
        logger->Write(tLogTypInfo, std::string(3 * kSchreibBlock, 'z'));
    }));
    EXPECT_EQ(leseDatei(pfad("Protokoll.Log")), vorher);
}

// Each line is appended: writing n lines writes each byte about once, not
// the whole log again for every line.
TEST_F(LogSchreibenTest, DirectModeAppendsInsteadOfRewriting) {
    std::size_t geschrieben = 0;
    SchreibHakenSetzen([&](const std::string& pfad, std::size_t bisher) {
        if (pfad.ends_with("/Protokoll.Log")) ++geschrieben;
        (void)bisher;
        return 0;
    });
    logger->SetLogFile(log());
    for (int i = 0; i < 1000; ++i)
        logger->Write(tLogTypInfo, "Zeile " + std::to_string(i));
    SchreibHakenSetzen({});
    const QByteArray inhalt = leseDatei(pfad("Protokoll.Log"));
    EXPECT_TRUE(inhalt.endsWith("Zeile 999\n"));
    // One block per line; rewriting the file for each line would need about
    // as many blocks as the file has, for every line.
    EXPECT_LE(geschrieben, 1010u + std::size_t(inhalt.size()) / kSchreibBlock);

    // A file changed by someone else is written whole again, not appended.
    schreibeDatei(pfad("Protokoll.Log"), "fremd\n");
    logger->Write(tLogTypInfo, "danach");
    const QByteArray neu = leseDatei(pfad("Protokoll.Log"));
    EXPECT_FALSE(neu.contains("fremd"));
    EXPECT_TRUE(neu.contains("Zeile 0\n"));
    EXPECT_TRUE(neu.endsWith("danach\n"));
}

// A full disk: reported once, every line kept, and once the disk has room
// the log holds all lines and records the gap at level Exception.
TEST_F(LogSchreibenTest, AFailureIsReportedOnceAndTheLinesWaitForTheFile) {
    for (const bool thread : {false, true}) {
        TLogger::ReleaseInstance();
        QFile::remove(pfad("Protokoll.Log"));
        SetUp();
        meldungen.clear();
        if (thread) LogThreadSchreiben(true);
        logger->SetLogFile(log());
        logger->Write(tLogTypInfo, "davor");
        {
            const Schreibfehler voll("Protokoll.Log", ENOSPC);
            for (int i = 0; i < 20; ++i) {
                logger->Write(tLogTypInfo, "waehrend " + std::to_string(i));
                if (thread) QThread::msleep(10);
            }
            if (thread)
                for (int i = 0; i < 50 && meldungen.empty(); ++i) {
                    QThread::msleep(20);
                    logger->Write(tLogTypInfo, "warten");
                }
        }
        ASSERT_EQ(meldungen.size(), 1u) << thread;
        EXPECT_EQ(meldungen[0], log() + ": Der Datentr\u00e4ger ist voll.") << thread;
        EXPECT_EQ(logger->Schreibfehler(), "Der Datentr\u00e4ger ist voll.") << thread;
        logger->Write(tLogTypInfo, "danach");
        TLogger::ReleaseInstance();
        const QByteArray inhalt = leseDatei(pfad("Protokoll.Log"));
        for (const char* z : {"davor\n", "waehrend 0\n", "waehrend 19\n", "danach\n"})
            EXPECT_TRUE(inhalt.contains(z)) << thread << z;
        EXPECT_TRUE(inhalt.contains("ExceptionDef GroupProtokoll konnte zeitweise nicht "
                                    "geschrieben werden: Der Datentr\xC3\xA4ger ist voll."))
            << thread;
        EXPECT_EQ(meldungen.size(), 1u) << thread;
    }
}

// A folder where the log file belongs: reported when the file is set, and
// the folder is never removed, even when it is empty.
TEST_F(LogSchreibenTest, AFolderInTheFilesPlaceIsReportedAndLeftAlone) {
    for (const bool thread : {false, true}) {
        QDir().mkpath(pfad("Protokoll.Log"));
        meldungen.clear();
        if (thread) LogThreadSchreiben(true);
        logger->SetLogFile(log());
        ASSERT_EQ(meldungen.size(), 1u) << thread;
        EXPECT_EQ(meldungen[0], log() + ": An der Stelle der Datei liegt ein Ordner.");
        logger->ClearFile();
        for (int i = 0; i < 5; ++i)
            logger->Write(tLogTypError, "fehler");
        TLogger::ReleaseInstance();
        EXPECT_TRUE(QFileInfo(pfad("Protokoll.Log")).isDir()) << thread;
        EXPECT_EQ(meldungen.size(), 1u) << thread;
        SetUp();
    }
}

} // namespace
