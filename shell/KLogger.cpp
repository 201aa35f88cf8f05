/*
 * Implements the program-wide logger singleton and the free log procedures that reach it. Write
 * filters a line by level and group, and aufnehmen formats it, passes it to the registered
 * handlers and stores it in FLogList, or in FWriteQueue in thread mode. The write level then
 * decides whether schreiben runs now: it either writes directly through speichern, appending or
 * rewriting, or hands the queue to the TLogWriteThreads writer and collects its status. Failures
 * go through schreibErgebnis, which keeps the first reason and, once a write succeeds, logs the
 * gap at Exception level. The logger must come from Instance and end through ReleaseInstance,
 * which flushes pending lines before deleting it.
 */
#include "KLogger.h"

#include "DateiSchreiben.h"
#include "IniDatei.h"
#include "KLogWriteThread.h"
#include "PfadHilfe.h"
#include "SystemSchicht.h"
#include "ZeitFormat.h"

#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <typeinfo>

namespace brenvik {

namespace fs = std::filesystem;

namespace {

// Read from LogEnable in Instance; while false, Write and every free procedure return at once.
bool gLogAktiv = true;
// Cleared first in ReleaseInstance, so free procedures called during the final flush no longer
// reach the logger.
ILogger* gLogger = nullptr;
// Only LogLevelSetzen updates this copy; LogDetailAktiv reads nothing else.
TLogLevelType gLogLevelCache = tLogTypNoDef;
TLogger* gInstanz = nullptr;
// True only while Instance runs the constructor, which throws otherwise.
bool gDurchInstance = false;
// Files already emptied in this run: each run starts its file anew once.
std::set<std::string> gGeleert;

// Indexed by TLogLevelType ordinal, one text for each of the 11 levels.
const char* const kLevelTexte[] = {"Level nicht festgelegt",
                                   "System",
                                   "Exception",
                                   "Error",
                                   "Warning",
                                   "Info",
                                   "Detail",
                                   "EventSystem",
                                   "EventInfo",
                                   "EventDetail",
                                   "EventWinMess"};
const char* const kGruppenTexte[] = {"-",       "Def Group", "Init",  "Erfassung", "DB",
                                     "DLL",     "Calc",      "Druck", "CLC-Zeig",  "ERiC",
                                     "Morvana", "Text",      "Sonst"};
const char* const kSchreibTexte[] = {"",
                                     "Nie schreiben",
                                     "am Ende schreiben",
                                     "bei Exception schreiben",
                                     "bei Error schreiben",
                                     "bei Warning schreiben",
                                     "bei Info schreiben",
                                     "bei Detail schreiben",
                                     "immer schreiben"};

// Cuts or pads to exactly 9 characters so level and group form columns: "Warning" becomes "Warning
// ", "Level nicht festgelegt" becomes "Level nic".
std::string feld9(const std::string& s) {
    std::string r = s.substr(0, 9);
    r.resize(9, ' ');
    return r;
}

// The cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string klein(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string praefix(const LogQuelle& q) {
    return q.name.empty() ? std::string() : q.name + " ";
}

std::string programmOrdner() {
    return QFileInfo(System().programmDatei()).absolutePath().toStdString();
}

} // namespace

// Values outside the table give a text instead of an index: 12 gives "LogLevelType 12 nicht
// definiert".
std::string LogLevelText(int level) {
    if (level >= 0 && level <= tLogTypEventWinMess) return kLevelTexte[level];
    return "LogLevelType " + std::to_string(level) + " nicht definiert";
}

TLogLevelType LogLevelAusText(std::string_view text) {
    static const char* const namen[] = {"system",      "exception",   "error",       "warning",
                                        "info",        "detail",      "eventsystem", "eventinfo",
                                        "eventdetail", "eventwinmess"};
    const std::string k = klein(text);
    // Entry i stands for level i + 1 because tLogTypNoDef has no name: "Warning" becomes
    // "warning", i = 3, tLogTypWarning.
    for (int i = 0; i < 10; ++i)
        if (k == namen[i]) return TLogLevelType(i + 1);
    return tLogTypNoDef;
}

std::string LogGroupText(int gruppe) {
    // Masks allow groups up to 15, past tLogGrFree; such groups print as "Gruppe 14".
    if (gruppe >= 0 && gruppe <= tLogGrFree) return kGruppenTexte[gruppe];
    return "Gruppe " + std::to_string(gruppe);
}

std::string LogWriteLevelText(int w) {
    if (w >= 0 && w <= tLogWriteAlways) return kSchreibTexte[w];
    return std::string();
}

LogQuelle::LogQuelle(const std::exception& e) : meldung(e.what()), istFehler(true) {
    int status = 0;
    // The demangled name is allocated with malloc and freed below; on failure the mangled name is
    // used and n is null, which std::free accepts.
    char* n = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    name = status == 0 && n ? n : typeid(e).name();
    std::free(n);
}

// ---- TLogger ----

TLogger::TLogger()
    : FLogGroup(TLogGroupSet((1u << tlogGrDef) | (1u << tlogGrInit) | (1u << tlogGrErfassung))) {
    if (!gDurchInstance) throw std::logic_error("Access class TLogger through Instance only");
    // Default folder is the program folder, with the trailing slash that LogDatei relies on.
    FLogPfad = programmOrdner() + "/";
    // With the default write level tLogWriteNever this line only enters the in-memory list; a
    // later write takes it along with all unsaved lines.
    if (gLogAktiv) Write(tLogTypSystem, "Start Logging", tlogGrDef);
    for (int i = 0; i <= tLogTypEventWinMess; ++i)
        FLogLevelList.push_back(LogLevelText(i));
}

TLogger::~TLogger() = default;

TLogger& TLogger::Instance() {
    if (!gInstanz) {
        bool aktiv = true;
        const QString haupt = HauptIniOrdner(QString::fromStdString(programmOrdner()));
        // Without a main settings folder logging stays enabled.
        if (!haupt.isEmpty())
            aktiv = IniDatei(haupt + QLatin1Char('/') + QLatin1String(kHauptIniName))
                        .ReadBool(QStringLiteral("Standards"), QStringLiteral("LogEnable"), true);
        gLogAktiv = aktiv;
        // A logger created anew in the same process replaces its file again on its first write.
        gGeleert.clear();
        gDurchInstance = true;
        try {
            gInstanz = new TLogger();
        } catch (...) {
            // Reset before rethrowing so direct construction still fails; gInstanz stays null and
            // the next call tries again.
            gDurchInstance = false;
            throw;
        }
        gDurchInstance = false;
        gLogger = gInstanz;
    }
    return *gInstanz;
}

bool TLogger::IsInstance() {
    return gInstanz != nullptr;
}

void TLogger::ReleaseInstance() {
    TLogger* l = gInstanz;
    if (!l) return;
    try {
        if (gLogAktiv)
            l->Write(tLogTypSystem,
                     "Stopp Logging:" + FormatDateTime("d.m.yyyy hh:nn:ss:zzz", JetztLokal()),
                     tlogGrDef);
        gLogger = nullptr;
        // Only flushes when a line above System level was due, the write level is not Never and
        // SetLogFile has enabled writing.
        if (gLogAktiv && l->FLogWriteLevel != tLogWriteNever && l->FLogMustWriteOnEnd &&
            l->FLogCanWrite) {
            if (l->FThreadFileSave) {
                // Creates the thread if thread mode never wrote before.
                l->threadAnlegen();
                if (l->FWriteThreads) {
                    l->FWriteThreads->Uebergeben(l->FWriteQueue);
                    // Its last write may end a failure; the note of the gap
                    // then still reaches the file.
                    l->FWriteThreads->Beenden();
                    l->threadZustand();
                    // The gap line threadZustand may have added sits in FWriteQueue; since the
                    // thread has ended, it is written on this thread.
                    l->FWriteThreads->Uebergeben(l->FWriteQueue);
                    l->FWriteThreads->JetztSchreiben();
                }
            } else {
                l->speichern();
            }
        }
    } catch (...) {
    }
    // Cleared again even when the flush threw.
    gLogger = nullptr;
    gInstanz = nullptr;
    try {
        delete l; // joins the writer thread after its last lines
    } catch (...) {
    }
}

std::string TLogger::zeileBilden(TLogLevelType level, const std::string& text, int gruppe) const {
    // Level Error, group DB and no add-on format give "Error    DB       " followed by the text.
    std::string z = feld9(LogLevelText(level)) + feld9(LogGroupText(gruppe));
    if (FHasAddOnFormat) z += FormatDateTime(FAddOnFormat, JetztLokal()) + " ";
    return z + text;
}

void TLogger::melden(const std::string& zeile) {
    const auto handler = FLogEvent; // a handler may register or remove others
    // Handlers run newest registered first.
    for (auto it = handler.rbegin(); it != handler.rend(); ++it)
        it->aufruf(zeile);
}

// Configuration notes skip the level and group filter and the write decision; they reach the file
// with the next write.
void TLogger::konfigurationsZeile(const std::string& zeile) {
    (FThreadFileSave ? FWriteQueue : FLogList).push_back(zeile);
    melden(zeile);
}

void TLogger::Write(TLogLevelType level, const std::string& text, int gruppe) {
    if (!gLogAktiv) return;
    // At FLogLevel System, Exception or NoDef nothing is filtered; above that the level must not
    // exceed FLogLevel and the group bit must be set, so a DB line is dropped under the default
    // mask of Def, Init and Erfassung.
    if (FLogLevel > tLogTypException) {
        if (level > FLogLevel || gruppe < 0 || gruppe > 15 || !(FLogGroup & (1u << gruppe))) return;
    }
    aufnehmen(level, text, gruppe);
}

void TLogger::aufnehmen(TLogLevelType level, const std::string& text, int gruppe) {
    const std::string zeile = zeileBilden(level, text, gruppe);
    melden(zeile);
    (FThreadFileSave ? FWriteQueue : FLogList).push_back(zeile);

    // Write levels without their own case, tLogWriteAlways among them, write every line at once.
    bool jetzt = true;
    switch (FLogWriteLevel) {
    case tLogWriteNever:
        jetzt = false;
        break;
    case tLogWriteOnException:
        jetzt = level == tLogTypException || level == tLogTypNoDef;
        break;
    case tLogWriteOnError:
        // Lower ordinals are more severe: Error writes System, Exception, Error and NoDef lines.
        jetzt = level <= tLogTypError;
        break;
    case tLogWriteOnWarning:
        jetzt = level <= tLogTypWarning;
        break;
    case tLogWriteOnInfo:
        jetzt = level <= tLogTypInfo;
        break;
    case tLogWriteOnDetail:
        jetzt = level <= tLogTypDetail;
        break;
    default:
        break;
    }
    if (jetzt) schreiben(level);
}

void TLogger::schreiben(TLogLevelType level) {
    // Marks that ReleaseInstance must flush; System lines alone never require it.
    if (level > tLogTypSystem) FLogMustWriteOnEnd = true;
    // Before SetLogFile only Exception lines try the file; others wait in memory for a later
    // write.
    if (!FLogCanWrite && level != tLogTypException) return;
    try {
        if (FThreadFileSave) threadAnlegen();
        if (FClearFile) {
            FClearFile = false;
            // The run's first write replaces the file of the last run as a
            // whole; until then the old file stays.
            if (gGeleert.insert(LogDatei()).second) {
                if (FWriteThreads) FWriteThreads->DateiLoeschen();
                FGanzSchreiben = true;
            }
        }
        if (FThreadFileSave) {
            if (FWriteThreads) FWriteThreads->Uebergeben(FWriteQueue);
            threadZustand();
        } else {
            speichern();
        }
    } catch (...) {
        // The in-memory list keeps every line.
    }
}

void TLogger::speichern() {
    // Saved and restored so file access leaves the caller's errno as it was.
    const int letzterFehler = errno;
    auto zeilen = [this](std::size_t ab) {
        std::string block;
        for (std::size_t i = ab; i < FLogList.size(); ++i) {
            block += FLogList[i];
            block += '\n';
        }
        return block;
    };
    Schreibergebnis r;
    // Also rewrites when more lines count as saved than the list holds.
    bool ganz = FGanzSchreiben || FLogListGespeichert > FLogList.size();
    if (!ganz) {
        const std::string neu = zeilen(FLogListGespeichert);
        std::uint64_t groesse = 0;
        r = DateiAnhaengen(LogDatei(), neu, &FDateiGroesse, ganz, groesse);
        if (!ganz && r.ok()) {
            FDateiGroesse = groesse;
            FLogListGespeichert = FLogList.size();
        }
    }
    if (ganz) {
        // Someone changed the file, or it is this run's first write: the
        // file is replaced whole, never emptied first.
        const std::string alles = zeilen(0);
        r = DateiErsetzen(LogDatei(), alles);
        if (r.ok()) {
            FDateiGroesse = alles.size();
            FLogListGespeichert = FLogList.size();
            FGanzSchreiben = false;
        }
    }
    errno = letzterFehler;
    schreibErgebnis(r.ok(), r.grund);
}

void TLogger::threadZustand() {
    if (!FWriteThreads) return;
    const TLogWriteThreads::Zustand z = FWriteThreads->ZustandAbholen();
    if (!z.neuerFehler.empty()) schreibErgebnis(false, z.neuerFehler);
    // The thread's reason becomes the pending failure, so schreibErgebnis logs the gap with it and
    // the lost line count.
    if (!z.behobenerFehler.empty()) {
        FSchreibfehler = z.behobenerFehler;
        schreibErgebnis(true, {}, z.verloren);
    }
}

void TLogger::schreibErgebnis(bool ok, const std::string& grund, std::size_t verloren) {
    if (!ok) {
        // Repeated failures keep the first reason; the handler is called only once, as nothing
        // here clears the flag.
        if (FSchreibfehler.empty()) FSchreibfehler = grund;
        if (!FSchreibfehlerGemeldet) {
            FSchreibfehlerGemeldet = true;
            if (FOnSchreibfehler) FOnSchreibfehler(LogDatei(), grund);
        }
        return;
    }
    if (FSchreibfehler.empty()) return;
    // Cleared before aufnehmen, whose own write reports success back here and then finds nothing
    // pending.
    const std::string frueher = std::exchange(FSchreibfehler, {});
    std::string text = "Protokoll konnte zeitweise nicht geschrieben werden: " + frueher;
    if (verloren > 0) text += " (" + std::to_string(verloren) + " Zeilen verloren)";
    // The gap line bypasses the filter, for example "...: reason (12 Zeilen verloren)".
    aufnehmen(tLogTypException, text, tlogGrDef);
}

void TLogger::threadAnlegen() {
    // Created lazily and never while logging is off.
    if (!FWriteThreads && gLogAktiv) FWriteThreads = std::make_unique<TLogWriteThreads>(LogDatei());
}

std::vector<std::string> TLogger::LogList() const {
    if (!FThreadFileSave) return FLogList;
    std::vector<std::string> r;
    // File content, then the thread's queue, then lines not yet handed over.
    if (FWriteThreads) r = FWriteThreads->Ansicht();
    r.insert(r.end(), FWriteQueue.begin(), FWriteQueue.end());
    return r;
}

void TLogger::SetLogPath(const std::string& ordner) {
    if (ordner.empty()) return;
    // "C:\Logs" becomes "C:/Logs/".
    std::string p =
        QString::fromStdString(ordner).replace(QLatin1Char('\\'), QLatin1Char('/')).toStdString();
    if (p.back() != '/') p += '/';
    std::error_code fehler;
    // The folder is created only while logging is enabled.
    if (gLogAktiv && !fs::is_directory(p, fehler)) fs::create_directories(p, fehler);
    if (!fs::is_directory(p, fehler)) return; // the previous folder stays
    FLogPfad = p;
    // A running thread follows the new path.
    if (FWriteThreads) FWriteThreads->SetLogFile(LogDatei());
}

void TLogger::SetLogFile(const std::string& name) {
    const fs::path p(
        QString::fromStdString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).toStdString());
    const std::string vorher = LogDatei();
    // A name with a folder moves the path too: "D:\x\run.log" gives folder D:/x/ and file run.log.
    if (p.has_parent_path()) SetLogPath(p.parent_path().string());
    FLogFile = p.filename().string();
    // A file not yet replaced in this run is replaced on the next write.
    if (!gGeleert.count(LogDatei())) FClearFile = true;
    // A different file needs the whole list written, not just the new lines.
    if (LogDatei() != vorher) FGanzSchreiben = true;
    if (FWriteThreads) FWriteThreads->SetLogFile(LogDatei());
    FLogCanWrite = true;
    // A file that cannot be written is reported now, at the start, not with
    // the first line that needs it.
    if (gLogAktiv && FLogWriteLevel != tLogWriteNever)
        if (const Schreibergebnis r = SchreibbarkeitPruefen(LogDatei()); !r.ok())
            schreibErgebnis(false, r.grund);
}

void TLogger::SetAddOnFormat(const std::string& format) {
    FAddOnFormat = format;
    FHasAddOnFormat = !format.empty();
    if (FLogCanWrite) konfigurationsZeile("New AddOnFormat : " + format);
}

void TLogger::SetLogLevel(TLogLevelType level) {
    // System maps to Exception; both mean no filtering in Write.
    FLogLevel = level == tLogTypSystem ? tLogTypException : level;
    if (!FLogCanWrite) return;
    konfigurationsZeile("New Level : " + LogLevelText(FLogLevel));
    const auto handler = FLogLevelEvent;
    for (auto it = handler.rbegin(); it != handler.rend(); ++it)
        it->aufruf(FLogLevel);
}

void TLogger::SetLogWriteLevel(TLogWriteLevel schreibmoment) {
    FLogWriteLevel = schreibmoment;
    if (FLogCanWrite) konfigurationsZeile("New Write-Level : " + LogWriteLevelText(schreibmoment));
}

void TLogger::SetOnLogChange(const TAddLogEvent& handler) {
    // Handlers without a callable are ignored.
    if (handler.aufruf) FLogEvent.push_back(handler);
}

void TLogger::SetOnLogLevelChange(const TAddLogLevelEvent& handler) {
    if (handler.aufruf) FLogLevelEvent.push_back(handler);
}

void TLogger::SetOnRemoveLogChange(const TAddLogEvent& handler) {
    // Removes every handler with the same owner.
    std::erase_if(FLogEvent, [&](const TAddLogEvent& h) { return h.besitzer == handler.besitzer; });
}

void TLogger::SetOnRemoveLogLevelChange(const TAddLogLevelEvent& handler) {
    std::erase_if(FLogLevelEvent,
                  [&](const TAddLogLevelEvent& h) { return h.besitzer == handler.besitzer; });
}

void TLogger::AddLogGroup(int gruppe) {
    // An already set group changes nothing and logs nothing, unlike RemoveLogGroup.
    if (gruppe < 0 || gruppe > 15 || (FLogGroup & (1u << gruppe))) return;
    FLogGroup = TLogGroupSet(FLogGroup | (1u << gruppe));
    if (FLogCanWrite) konfigurationsZeile("Add Group : " + LogGroupText(gruppe));
}

void TLogger::RemoveLogGroup(int gruppe) {
    if (gruppe < 0 || gruppe > 15) return;
    FLogGroup = TLogGroupSet(FLogGroup & ~(1u << gruppe));
    if (FLogCanWrite) konfigurationsZeile("Remove Group : " + LogGroupText(gruppe));
}

void TLogger::WriteEventSystem(const std::string& text) {
    // Each event kind needs FLogLevel at least its own level: EventSystem needs 7 or above.
    if (FLogLevel > 6) konfigurationsZeile("EventSystem " + text);
}
void TLogger::WriteEventInfo(const std::string& text) {
    if (FLogLevel > 7) konfigurationsZeile("EventInfo " + text);
}
void TLogger::WriteEventDetail(const std::string& text) {
    if (FLogLevel > 8) konfigurationsZeile("EventDetail " + text);
}
void TLogger::WriteEventWinMessage(const std::string& text) {
    if (FLogLevel > 9)
        (FThreadFileSave ? FWriteQueue : FLogList).push_back("EventWinMessage " + text);
}

void TLogger::ClearFile() {
    FClearFile = true;
    // Forgetting the file lets the next write replace it again this run.
    gGeleert.erase(LogDatei());
}

void TLogger::StarterLog(const std::string& text) {
    Write(tLogTypSystem, "TSystemStarter:" + text, tlogGrInit);
}

void TLogger::SetThreadFileSave(bool wert) {
    if (wert && !FThreadFileSave) {
        // Lines the file does not hold yet go on through the thread.
        const auto ab = std::min(FLogListGespeichert, FLogList.size());
        FWriteQueue.assign(FLogList.begin() + std::ptrdiff_t(ab), FLogList.end());
        FLogList.clear();
        FLogListGespeichert = 0;
        FThreadFileSave = true;
    } else if (!wert && FThreadFileSave) {
        if (FWriteThreads) {
            FWriteThreads->Uebergeben(FWriteQueue);
            FWriteThreads.reset(); // writes the rest, then ends
            // The file mirrors the in-memory list again.
            FLogList.clear();
            // The list is reread from the file so direct appends resume after it; if its size
            // cannot be read, the next write rewrites it.
            std::ifstream ein(LogDatei());
            for (std::string z; std::getline(ein, z);)
                FLogList.push_back(z);
            FLogListGespeichert = FLogList.size();
            std::error_code fehler;
            FDateiGroesse = fs::file_size(LogDatei(), fehler);
            FGanzSchreiben = bool(fehler);
        } else {
            // No thread ever wrote: the queue becomes the list and is written whole.
            FLogList = std::move(FWriteQueue);
            FLogListGespeichert = 0;
            FGanzSchreiben = true;
        }
        FWriteQueue.clear();
        FThreadFileSave = false;
    }
    // Logged after the switch, so that the line goes the new way.
    Write(tLogTypSystem, std::string("ThreadFileSave Change = ") + (wert ? "-1" : "0"), tlogGrDef);
}

// ---- Free procedures ----

bool LogAktiv() {
    return gLogAktiv;
}
void LogAktivSetzen(bool aktiv) {
    gLogAktiv = aktiv;
}
ILogger* Logger() {
    return gLogger;
}

namespace {
bool bereit() {
    // Logging must be enabled and a logger attached.
    return gLogAktiv && gLogger;
}
} // namespace

void LogSystem(const LogText& text, const LogQuelle& quelle, int gruppe) {
    if (bereit()) gLogger->Write(tLogTypSystem, praefix(quelle) + text.s, gruppe);
}

void LogException(const LogText& text, const LogQuelle& quelle, int gruppe) {
    if (!bereit()) return;
    std::string t = text.s;
    // Exception lines take no source prefix, only the error's message.
    if (quelle.istFehler) t += " Message:" + quelle.meldung;
    gLogger->Write(tLogTypException, t, gruppe);
}

void LogError(const LogText& text, const LogQuelle& quelle, int gruppe) {
    // Checked here too, so Error lines stay out at FLogLevel Exception, where Write itself filters
    // nothing.
    if (bereit() && gLogger->GetLogLevel() > tLogTypException)
        gLogger->Write(tLogTypError, praefix(quelle) + text.s, gruppe);
}

void LogWarning(const LogText& text, const LogQuelle& quelle, int gruppe) {
    if (bereit() && gLogger->GetLogLevel() > tLogTypError)
        gLogger->Write(tLogTypWarning, praefix(quelle) + text.s, gruppe);
}

void LogInfo(const LogText& text, const LogQuelle& quelle, int gruppe) {
    if (bereit() && gLogger->GetLogLevel() > tLogTypWarning)
        gLogger->Write(tLogTypInfo, praefix(quelle) + text.s, gruppe);
}

void LogDetail(const LogText& text, const LogQuelle& quelle, int gruppe) {
    if (bereit() && gLogger->GetLogLevel() > tLogTypInfo)
        gLogger->Write(tLogTypDetail, praefix(quelle) + text.s, gruppe);
}

void LogLevelSetzen(TLogLevelType level) {
    // Kept even when no logger is attached.
    gLogLevelCache = level;
    if (gLogger) gLogger->SetLogLevel(level);
}

void LogGruppenSetzen(TLogGroupSet maske) {
    if (gLogger) gLogger->SetLogGroup(maske);
}

void LogFormatSetzen(const std::string& format) {
    if (gLogger) gLogger->SetAddOnFormat(format);
}

void LogSchreibmomentSetzen(TLogWriteLevel schreibmoment) {
    if (gLogger) gLogger->SetLogWriteLevel(schreibmoment);
}

void LogDateiSetzen(const std::string& datei) {
    if (gLogger) gLogger->SetLogFile(datei);
}

void LogThreadSchreiben(bool ein) {
    // Never creates the logger; only an existing one switches.
    if (gLogAktiv && TLogger::IsInstance()) TLogger::Instance().SetThreadFileSave(ein);
}

bool LogDetailAktiv() {
    return gLogger && gLogLevelCache > tLogTypInfo;
}

} // namespace brenvik
