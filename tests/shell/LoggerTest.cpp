/*
 * Tests the TLogger singleton and the free Log procedures: level and group filtering, the layout
 * of a line, time stamp tokens, configuration lines, change handlers, and when lines held in
 * memory reach the log file. Thread mode must produce the same file as direct writing. The fixture
 * installs a logger rooted in a scratch folder in SetUp and frees it in TearDown. Each test that
 * releases the instance itself takes a new one through Instance before it ends, so the fixture's
 * pointer again names a live logger.
 */
#include "KLogger.h"
#include "TestHilfe.h"
#include "ZeitFormat.h"

#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brenvik;
using brenvik::test::leseDatei;
using brenvik::test::schreibeDatei;

namespace {

// A logger whose program folder is a scratch folder without installation.
class LoggerTest : public ::testing::Test {
protected:
    // loggerImOrdner makes tmp the program folder, and its result is what Instance hands out, as
    // DirectConstructionIsRefused checks.
    void SetUp() override { logger = test::loggerImOrdner(tmp.path()); }
    void TearDown() override { test::loggerFreigeben(); }
    // The log file path the tests pass to SetLogFile; until that call, lines exist only in
    // LogList.
    QString datei() const { return tmp.path() + "/log/test.Log"; }
    // Reads the file as UTF-8 and drops the empty piece after the final newline, so the last
    // element is the last written line.
    QStringList dateiZeilen() const {
        QStringList l = QString::fromUtf8(leseDatei(datei())).split('\n');
        if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
        return l;
    }
    // True if any LogList line contains teil as a substring; this checks filtering independently
    // of any file.
    bool inListe(const std::string& teil) const {
        for (const auto& z : logger->LogList())
            if (z.find(teil) != std::string::npos) return true;
        return false;
    }

    QTemporaryDir tmp;
    TLogger* logger = nullptr;
};

// Direct construction throws logic_error, and the failed attempt leaves the existing instance in
// place.
TEST_F(LoggerTest, DirectConstructionIsRefused) {
    try {
        TLogger zweiter;
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Access class TLogger through Instance only");
    }
    EXPECT_TRUE(TLogger::IsInstance());
    EXPECT_EQ(&TLogger::Instance(), logger);
}

// At level Error with only the Def and DLL groups set, an error in the Calc group, a warning and a
// system line with group 16 are all dropped; only the error in Def passes.
TEST_F(LoggerTest, LevelAndGroupFilter) {
    LogLevelSetzen(tLogTypError);
    LogGruppenSetzen(TLogGroupSet((1u << tlogGrDef) | (1u << tLogGrDLL)));
    LogError("calc-fehler", {}, tLogGrCalc);
    LogError("def-fehler");
    LogWarning("warnung");
    LogSystem("hoch", {}, 16);
    EXPECT_FALSE(inListe("calc-fehler"));
    EXPECT_TRUE(inListe("def-fehler"));
    EXPECT_FALSE(inListe("warnung"));
    EXPECT_FALSE(inListe("hoch"));

    LogLevelSetzen(tLogTypException); // nothing is filtered by group any more
    LogSystem("sys-calc", {}, tLogGrCalc);
    LogException("exc-druck", {}, tLogGrDruck);
    // At this level, System and Exception lines pass whatever their group, even a number like 40,
    // while Error, Warning, Info and Detail lines are all dropped.
    LogSystem("sys-40", {}, 40);
    LogError("nur-e");
    LogWarning("nur-w");
    LogInfo("nur-i");
    LogDetail("nur-d");
    EXPECT_TRUE(inListe("sys-calc"));
    EXPECT_TRUE(inListe("exc-druck"));
    EXPECT_TRUE(inListe("sys-40"));
    for (const char* t : {"nur-e", "nur-w", "nur-i", "nur-d"})
        EXPECT_FALSE(inListe(t)) << t;
}

// Asking for level System stores Exception, so both the level and its text report Exception.
// LogDetailAktiv turns true only once Detail is set.
TEST_F(LoggerTest, LevelSystemIsStoredAsException) {
    LogLevelSetzen(tLogTypSystem);
    EXPECT_EQ(logger->GetLogLevel(), tLogTypException);
    EXPECT_EQ(logger->GetLogLevelText(), "Exception");
    EXPECT_FALSE(LogDetailAktiv());
    LogLevelSetzen(tLogTypDetail);
    EXPECT_TRUE(LogDetailAktiv());
}

// A line is the level name cut or padded to nine characters, then the group name the same way,
// then the time stamp if a format is set, then the text. For example, EventSystem becomes
// EventSyst, Erfassung fills the group field exactly, and level 0 prints as Level nic.
TEST_F(LoggerTest, LineFormat) {
    logger->SetLogLevel(tLogTypEventWinMess);
    logger->Write(tLogTypInfo, "ohne Zeit");
    logger->Write(tLogTypInfo, "init", tlogGrInit);
    logger->Write(TLogLevelType(0), "nodef", tlogGrDef);
    logger->Write(tLogTypEventSystem, "lang", tlogGrErfassung);
    logger->SetAddOnFormat("- DD.mm.yyyy hh.nn.ss.zzz -");
    logger->Write(tLogTypInfo, "mit Zeit");
    const auto l = logger->LogList();
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[l.size() - 5], "Info     Def Groupohne Zeit");
    EXPECT_EQ(l[l.size() - 4], "Info     Init     init");
    EXPECT_EQ(l[l.size() - 3], "Level nicDef Groupnodef");
    EXPECT_EQ(l[l.size() - 2], "EventSystErfassunglang");
    const QRegularExpression zeit(
        R"(^Info     Def Group- \d\d\.\d\d\.\d{4} \d\d\.\d\d\.\d\d\.\d{3} - mit Zeit$)");
    EXPECT_TRUE(zeit.match(QString::fromStdString(l.back())).hasMatch()) << l.back();
    // A level number without a name yields a text naming that number.
    EXPECT_EQ(LogLevelText(11), "LogLevelType 11 nicht definiert");
}

// d and dd give the day, m and mm the month, yy and yyyy the year, hh the hour, nn the minutes, ss
// the seconds and zzz the milliseconds. Token case is ignored (DD), quoted text is copied as is,
// and mm right after an hour token means minutes.
TEST(ZeitFormat, Tokens) {
    // Fields run year, month, day, hour, minute, second, milliseconds, as the expected texts show.
    const Zeitpunkt z{2024, 3, 7, 9, 5, 4, 12};
    struct Fall {
        const char* format;
        const char* text;
    } faelle[] = {
        {"- DD.mm.yyyy hh.nn.ss.zzz -", "- 07.03.2024 09.05.04.012 -"},
        {"d.m.yyyy hh:nn:ss:zzz", "7.3.2024 09:05:04:012"},
        {"dd.mm.yy", "07.03.24"},
        {"hh:mm", "09:05"}, // minutes right after an hour
        {"\"Tag\" d", "Tag 7"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FormatDateTime(f.format, z), f.text) << f.format;
}

// A QObject source puts its class name before the text, and LogQuelle::Name puts the given name
// there. An exception appends Message: and its what() text, and a Qt string keeps its non-ASCII
// letters.
TEST_F(LoggerTest, SourcePrefixes) {
    QObject objekt;
    LogSystem("text", &objekt);
    EXPECT_TRUE(inListe("Def GroupQObject text"));
    LogInfo("info", LogQuelle::Name("edJahr"));
    EXPECT_TRUE(inListe("Def GroupedJahr info"));
    LogException("kaputt", std::runtime_error("Ursache"));
    EXPECT_TRUE(inListe("Exception"));
    EXPECT_TRUE(inListe("Def Groupkaputt Message:Ursache"));
    LogDetail(QStringLiteral("Qt-Text äö"));
    EXPECT_TRUE(inListe("Qt-Text äö"));
}

// Changes of level, groups, write moment and add-on format add a line only once a file is set.
// Adding a group already present adds nothing, so the last five lines are exactly these.
TEST_F(LoggerTest, ConfigurationLinesOnlyAfterAFileIsSet) {
    logger->SetLogLevel(tLogTypError);
    logger->AddLogGroup(tLogGrCalc);
    EXPECT_FALSE(inListe("New Level"));
    EXPECT_FALSE(inListe("Add Group"));
    logger->SetLogFile(datei().toStdString());
    logger->SetLogLevel(tLogTypInfo);
    logger->AddLogGroup(tLogGrDruck);
    logger->AddLogGroup(tLogGrDruck); // already set: nothing
    logger->RemoveLogGroup(tlogGrInit);
    logger->SetLogWriteLevel(tLogWriteOnWarning);
    logger->SetAddOnFormat("");
    const auto l = logger->LogList();
    const std::vector<std::string> ende(l.end() - 5, l.end());
    EXPECT_EQ(ende, (std::vector<std::string>{
                        "New Level : Info", "Add Group : Druck", "Remove Group : Init",
                        "New Write-Level : bei Warning schreiben", "New AddOnFormat : "}));
}

// Handlers are keyed by an owner pointer. A null function is ignored, removing by owner drops that
// handler, and each line goes to the newest handler first.
TEST_F(LoggerTest, HandlersAreCalledLastRegisteredFirstAndCanBeRemoved) {
    std::vector<std::string> aufrufe;
    int a = 0, b = 0;
    // The handlers capture this test's locals: none may outlive it.
    struct Abmelden {
        TLogger* l;
        const int *a, *b;
        // Unregisters both owners when the test leaves, including after a failed ASSERT, so no
        // handler keeps references to this test's locals.
        ~Abmelden() {
            l->SetOnRemoveLogChange({a, nullptr});
            l->SetOnRemoveLogChange({b, nullptr});
        }
    } abmelden{logger, &a, &b};
    logger->SetOnLogChange({&a, [&](const std::string& z) { aufrufe.push_back("a:" + z); }});
    logger->SetOnLogChange({&b, [&](const std::string& z) { aufrufe.push_back("b:" + z); }});
    logger->SetOnLogChange({&b, nullptr}); // no code: ignored
    logger->Write(tLogTypInfo, "x");
    EXPECT_EQ(aufrufe,
              (std::vector<std::string>{"b:Info     Def Groupx", "a:Info     Def Groupx"}));
    logger->SetOnRemoveLogChange({&b, nullptr});
    aufrufe.clear();
    logger->Write(tLogTypInfo, "y");
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"a:Info     Def Groupy"}));
}

// With write moment Warning, the info line stays in memory and no file exists yet. The warning
// then writes the file, beginning with Start Logging and with the held line just before the
// warning.
TEST_F(LoggerTest, WriteMomentWarningRewritesTheFileWithTheHeldInfoLine) {
    logger->SetLogWriteLevel(tLogWriteOnWarning);
    logger->SetLogFile(datei().toStdString());
    logger->Write(tLogTypInfo, "gehalten");
    EXPECT_FALSE(QFile::exists(datei()));
    logger->Write(tLogTypWarning, "warnung");
    const QStringList l = dateiZeilen();
    ASSERT_GE(l.size(), 3);
    EXPECT_TRUE(l[0].endsWith("Start Logging"));
    EXPECT_EQ(l[l.size() - 2], "Info     Def Groupgehalten");
    EXPECT_EQ(l.back(), "Warning  Def Groupwarnung");
}

// For each write moment, a single line of the given level either creates the file or not. For
// example, OnException writes at an Exception line but not at a System line, Never writes nothing,
// and Always and OnlyOnEnd write even a Detail line.
TEST_F(LoggerTest, WriteMomentsDecideByLevel) {
    struct Fall {
        TLogWriteLevel moment;
        TLogLevelType level;
        bool schreibt;
    } faelle[] = {
        {tLogWriteNever, tLogTypSystem, false},
        {tLogWriteOnException, tLogTypException, true},
        {tLogWriteOnException, tLogTypSystem, false},
        {tLogWriteOnError, tLogTypError, true},
        {tLogWriteOnError, tLogTypWarning, false},
        {tLogWriteOnInfo, tLogTypInfo, true},
        {tLogWriteOnInfo, tLogTypDetail, false},
        {tLogWriteOnDetail, tLogTypDetail, true},
        {tLogWriteAlways, tLogTypDetail, true},
        {tLogWriteOnlyOnEnd, tLogTypDetail, true},
    };
    for (const auto& f : faelle) {
        // Each case starts without the file and with SetLogFile and ClearFile called anew, so only
        // this case's line can create it.
        QFile::remove(datei());
        logger->SetLogWriteLevel(f.moment);
        logger->SetLogFile(datei().toStdString());
        logger->ClearFile();
        logger->Write(f.level, "probe");
        EXPECT_EQ(QFile::exists(datei()), f.schreibt) << f.moment << "/" << f.level;
    }
}

// The first write of a run replaces a file left by an earlier run rather than appending to it.
TEST_F(LoggerTest, FirstWriteOfARunDeletesTheFileOfTheLastRun) {
    schreibeDatei(datei(), "letzter Lauf\nnoch eine Zeile\n");
    logger->SetLogWriteLevel(tLogWriteAlways);
    logger->SetLogFile(datei().toStdString());
    logger->Write(tLogTypInfo, "neu");
    const QByteArray inhalt = leseDatei(datei());
    EXPECT_FALSE(inhalt.contains("letzter Lauf"));
    EXPECT_TRUE(inhalt.contains("Start Logging"));
    EXPECT_TRUE(inhalt.endsWith("Def Groupneu\n"));
}

// With moment Exception, a run with only System and Info lines leaves no file even at release.
// After an Exception line, later lines wait in memory until release writes them, followed by Stopp
// Logging.
TEST_F(LoggerTest, EndOfRunWritesOnlyAfterALineAboveSystemWasWritten) {
    logger->SetLogWriteLevel(tLogWriteOnException);
    logger->SetLogFile(datei().toStdString());
    logger->Write(tLogTypSystem, "nur system");
    logger->Write(tLogTypInfo, "info");
    TLogger::ReleaseInstance();
    EXPECT_FALSE(QFile::exists(datei()));

    logger = &TLogger::Instance();
    logger->SetLogWriteLevel(tLogWriteOnException);
    logger->SetLogFile(datei().toStdString());
    logger->Write(tLogTypException, "ausnahme");
    logger->Write(tLogTypInfo, "danach");
    EXPECT_FALSE(leseDatei(datei()).contains("danach"));
    TLogger::ReleaseInstance();
    const QStringList l = dateiZeilen();
    ASSERT_GE(l.size(), 3);
    EXPECT_TRUE(l[l.size() - 2].endsWith("danach"));
    EXPECT_TRUE(l.back().contains("Stopp Logging:"));
    logger = &TLogger::Instance();
}

// With logging switched off, the free procedures drop lines. With no instance, Logger() returns
// null and a free procedure returns without logging.
TEST_F(LoggerTest, FreeProceduresDoNothingWithoutLoggerOrWhenDisabled) {
    LogAktivSetzen(false);
    LogSystem("aus");
    EXPECT_FALSE(inListe("aus"));
    LogAktivSetzen(true);
    TLogger::ReleaseInstance();
    EXPECT_EQ(Logger(), nullptr);
    LogSystem("ohne logger"); // must not crash
    logger = &TLogger::Instance();
    EXPECT_EQ(Logger(), logger);
}

// LogEnable=0 in [Standards] of the settings file two folders above the program switches logging
// off when the logger is created, so its list stays empty. Without that file, a new logger is
// active again.
TEST_F(LoggerTest, LogEnableOfTheMainSettingsFileSwitchesLoggingOff) {
    TLogger::ReleaseInstance();
    auto s = std::make_unique<test::TestSystem>();
    QDir().mkpath(tmp.path() + "/a/b");
    s->programm = tmp.path() + "/a/b/x"; // two folders above: tmp
    schreibeDatei(tmp.path() + "/kelvanta.INI", "[Standards]\nLogEnable=0\n");
    SystemSetzen(std::move(s));
    logger = &TLogger::Instance();
    EXPECT_FALSE(LogAktiv());
    EXPECT_TRUE(logger->LogList().empty());
    TLogger::ReleaseInstance();
    QFile::remove(tmp.path() + "/kelvanta.INI");
    logger = &TLogger::Instance();
    EXPECT_TRUE(LogAktiv());
}

// ---- Thread mode ----

// The same lines in direct and in thread mode give the same file.
TEST_F(LoggerTest, ThreadModeWritesWhatDirectModeWrites) {
    // Runs one sequence on a fresh logger, with thread mode on or off, and returns the file lines
    // without the run-specific start, stop and mode-change lines.
    auto lauf = [&](bool thread) {
        TLogger::ReleaseInstance();
        logger = &TLogger::Instance();
        logger->SetAddOnFormat("");
        logger->SetLogWriteLevel(tLogWriteOnWarning);
        if (thread) LogThreadSchreiben(true);
        logger->Write(tLogTypInfo, "vor der Datei");
        logger->SetLogFile(datei().toStdString());
        logger->Write(tLogTypInfo, "gehalten");
        logger->Write(tLogTypWarning, "warnung");
        logger->Write(tLogTypDetail, "spaet");
        TLogger::ReleaseInstance();
        QStringList l = dateiZeilen();
        // Lines written before the time stamp was switched off differ by run.
        EXPECT_TRUE(l.value(0).endsWith("Start Logging"));
        l.removeIf([](const QString& z) {
            return z.contains("ThreadFileSave Change") || z.contains("Stopp Logging:") ||
                   z.contains("Start Logging");
        });
        logger = &TLogger::Instance();
        return l;
    };
    const QStringList direkt = lauf(false);
    const QStringList thread = lauf(true);
    EXPECT_EQ(thread, direkt);
    EXPECT_TRUE(direkt.contains("Info     Def Groupvor der Datei"));
    EXPECT_TRUE(direkt.contains("Detail   Def Groupspaet"));
}

// Switching thread mode off writes the lines queued by the thread before any later direct line,
// all in order. The line written before thread mode appears in the file only once.
TEST_F(LoggerTest, SwitchingThreadModeOffKeepsTheThreadsLines) {
    logger->SetLogWriteLevel(tLogWriteAlways);
    logger->SetLogFile(datei().toStdString());
    logger->Write(tLogTypInfo, "direkt");
    LogThreadSchreiben(true);
    logger->Write(tLogTypInfo, "durch thread");
    const auto ansicht = logger->LogList(); // file plus queue
    EXPECT_TRUE(std::any_of(ansicht.begin(), ansicht.end(),
                            [](const std::string& z) { return z.ends_with("durch thread"); }));
    LogThreadSchreiben(false);
    logger->Write(tLogTypInfo, "wieder direkt");
    const QStringList l = dateiZeilen();
    auto pos = [&](const char* t) {
        for (int i = 0; i < l.size(); ++i)
            if (l[i].endsWith(t)) return i;
        return -1;
    };
    EXPECT_GE(pos("direkt"), 0);
    EXPECT_GT(pos("durch thread"), pos("direkt"));
    EXPECT_GT(pos("wieder direkt"), pos("durch thread"));
    EXPECT_EQ(l.filter("Def Groupdirekt").size(), 1);
}

// Writes 100000 lines in thread mode, after leaving a file from an earlier run, then checks at
// release that the old content is gone and the file ends with Stopp Logging.
TEST_F(LoggerTest, ThreadModeLosesNoLineOf100000) {
    schreibeDatei(datei(), "vom letzten Lauf\n");
    logger->SetLogWriteLevel(tLogWriteAlways);
    LogThreadSchreiben(true);
    logger->SetLogFile(datei().toStdString());
    constexpr int kZeilen = 100000;
    for (int i = 0; i < kZeilen; ++i)
        logger->Write(tLogTypInfo, "Zeile " + std::to_string(i));
    TLogger::ReleaseInstance();
    const QStringList l = dateiZeilen();
    int naechste = 0;
    bool stopp = false;
    for (const QString& z : l) {
        EXPECT_FALSE(z.contains("vom letzten Lauf"));
        // Advancing only on the next expected number proves that no line is lost and the order is
        // kept. Other lines, such as Start Logging, are passed over.
        if (z == QStringLiteral("Info     Def GroupZeile %1").arg(naechste)) ++naechste;
        stopp = stopp || z.contains("Stopp Logging:");
    }
    EXPECT_EQ(naechste, kZeilen);
    EXPECT_TRUE(stopp);
    EXPECT_TRUE(l.back().contains("Stopp Logging:"));
    logger = &TLogger::Instance();
}

} // namespace
