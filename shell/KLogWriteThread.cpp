/*
 * Writes log lines to a file on a background thread. Callers add lines to a queue under FLock with
 * Uebergeben. The thread wakes every 100 ms, or at once on stop, and Schreiben joins the queue
 * into one block and appends it. After DateiLoeschen, or when the file is missing, the block
 * replaces the file instead. The queue is cleared only after a successful write. Errors and
 * recoveries collect in FZustand for ZustandAbholen. Beenden stops the thread and waits for it
 * after a final write.
 */
#include "KLogWriteThread.h"

#include "DateiSchreiben.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace brenvik {

namespace fs = std::filesystem;

namespace {
// Pauses between lock attempts in Sperren: 10 ms for handovers and file changes, 5 ms for
// everything else.
constexpr std::chrono::milliseconds kWartenUebergabe{10};
constexpr std::chrono::milliseconds kWartenSonst{5};
constexpr std::chrono::milliseconds kRuhe{100};

// getpriority can return -1 as a real value, so errno is cleared and checked instead. On Linux the
// thread id from gettid lets the nice value apply to this thread alone.
void prioritaetSenken() {
    // "Lower" priority: one nice step below the process.
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int jetzt = getpriority(PRIO_PROCESS, tid);
    if (errno == 0) setpriority(PRIO_PROCESS, tid, jetzt + 1);
}

// Creates missing parent folders and an empty file. Errors land in fehler and are otherwise
// ignored.
void dateiAnlegen(const std::string& datei) {
    std::error_code fehler;
    const fs::path p(datei);
    if (fs::exists(p, fehler)) return;
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), fehler);
    std::ofstream(p, std::ios::app);
}
} // namespace

TLogWriteThreads::TLogWriteThreads(const std::string& logDatei) {
    FThread = std::thread([this] { Ausfuehren(); });
    SetLogFile(logDatei);
}

// Beenden already writes one last time, so lines remain here only when that write failed.
TLogWriteThreads::~TLogWriteThreads() {
    Beenden();
    // The program ends: nobody is left to show what could not be written.
    if (!Fqueue.empty())
        std::fprintf(stderr, "brenvik: %zu Zeilen des Protokolls %s nicht geschrieben: %s\n",
                     Fqueue.size(), FLogFile.c_str(), FFehler.c_str());
}

void TLogWriteThreads::Beenden() {
    {
        // FStop is set under FWeckerLock so that the waiting thread cannot miss the notify between
        // its check and its wait.
        std::lock_guard<std::mutex> l(FWeckerLock);
        FStop = true;
    }
    FWecker.notify_all();
    if (FThread.joinable()) FThread.join();
}

// Polls try_lock with short sleeps instead of blocking on the mutex.
std::unique_lock<std::mutex> TLogWriteThreads::Sperren(std::chrono::milliseconds warten) {
    std::unique_lock<std::mutex> l(FLock, std::defer_lock);
    while (!l.try_lock())
        std::this_thread::sleep_for(warten);
    return l;
}

void TLogWriteThreads::SetLogFile(const std::string& logDatei) {
    auto l = Sperren(kWartenUebergabe);
    const fs::path p(logDatei);
    FLogFile = logDatei;
    FFileName = p.filename().string();
    FPath = p.parent_path().string();
    dateiAnlegen(FLogFile);
}

void TLogWriteThreads::Uebergeben(std::vector<std::string>& zeilen) {
    if (zeilen.empty()) return;
    auto l = Sperren(kWartenUebergabe);
    for (std::string& z : zeilen) {
        // The +1 counts the '\n' that Schreiben adds, so FQueueBytes matches the size of the
        // block.
        FQueueBytes += z.size() + 1;
        Fqueue.push_back(std::move(z));
    }
    zeilen.clear();
    // Bounded only while the file fails; otherwise the thread empties it.
    while (!FFehler.empty() && FQueueBytes > kMaxWartend && !Fqueue.empty()) {
        FQueueBytes -= Fqueue.front().size() + 1;
        Fqueue.pop_front();
        ++FZustand.verloren;
    }
}

// Hands out the counters and resets them, so each error and each recovery is reported once.
TLogWriteThreads::Zustand TLogWriteThreads::ZustandAbholen() {
    auto l = Sperren(kWartenSonst);
    return std::exchange(FZustand, Zustand{});
}

// The file's lines come first, then the lines still queued. After DateiLoeschen the file is not
// read, because it is about to be replaced.
std::vector<std::string> TLogWriteThreads::Ansicht() {
    auto l = Sperren(kWartenSonst);
    FLogList.clear();
    if (!FErsetzen) {
        std::ifstream ein(FLogFile);
        for (std::string z; std::getline(ein, z);)
            FLogList.push_back(z);
    }
    FLogList.insert(FLogList.end(), Fqueue.begin(), Fqueue.end());
    return FLogList;
}

void TLogWriteThreads::DateiLoeschen() {
    auto l = Sperren(kWartenSonst);
    FErsetzen = true;
}

bool TLogWriteThreads::Schreiben() {
    // FLock is held for the whole write, so handovers wait until it is done.
    auto l = Sperren(kWartenSonst);
    if (Fqueue.empty()) return true;
    std::string block;
    block.reserve(FQueueBytes);
    for (const std::string& z : Fqueue) {
        block += z;
        block += '\n';
    }
    Schreibergebnis r;
    bool ersetzen = FErsetzen;
    if (!ersetzen) {
        bool fehlt = false;
        std::uint64_t groesse = 0;
        r = DateiAnhaengen(FLogFile, block, nullptr, fehlt, groesse);
        // When DateiAnhaengen reports the file as missing, the block is written by replacing the
        // file instead.
        ersetzen = fehlt;
    }
    if (ersetzen) r = DateiErsetzen(FLogFile, block);
    if (!r.ok()) {
        // The lines stay queued for the next round.
        if (FFehler.empty()) FZustand.neuerFehler = FFehler = r.grund;
        return false;
    }
    Fqueue.clear();
    FQueueBytes = 0;
    FErsetzen = false;
    // The recovery is reported once, with the error text it ended.
    if (!FFehler.empty()) FZustand.behobenerFehler = std::exchange(FFehler, {});
    return true;
}

void TLogWriteThreads::Ausfuehren() {
    prioritaetSenken();
    try {
        while (!FStop) {
            Schreiben();
            std::unique_lock<std::mutex> l(FWeckerLock);
            // Returns early when FStop is set; otherwise the next round starts after 100 ms.
            FWecker.wait_for(l, kRuhe, [this] { return FStop.load(); });
        }
        // Everything handed over before the stop reaches the file.
        Schreiben();
    } catch (...) {
        // An error ends the thread; the logger's in-memory view stays intact.
    }
}

} // namespace brenvik
