/*
 * Writes files so that a failure leaves the old content in place, and reports each failure as an
 * error number with a German text. A replacement is written to a uniquely named temporary file
 * beside the target, flushed, renamed over it and followed by a flush of the folder; an append
 * truncates back to the old size on failure. A hook, shared by all threads, is asked before every
 * written block and can make a write fail with any error number. SchreibbarkeitPruefen checks in
 * advance what these writes need.
 */
#include "DateiSchreiben.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace brenvik {

namespace fs = std::filesystem;

namespace {

// Guards the hook; each write takes one copy, so a change during a write takes effect with the
// next write.
std::mutex gHakenSperre;
SchreibHaken gHaken;

SchreibHaken haken() {
    std::lock_guard<std::mutex> l(gHakenSperre);
    return gHaken;
}

Schreibergebnis fehler(int nummer) {
    return {nummer, SchreibFehlerText(nummer)};
}

// Closes on every way out.
struct Datei {
    int fd = -1;
    ~Datei() {
        if (fd >= 0) ::close(fd);
    }
    // Resets fd so the destructor does not close the same descriptor again; returns 0 or the errno
    // of close.
    int schliessen() {
        const int r = ::close(fd);
        fd = -1;
        return r == 0 ? 0 : errno;
    }
};

// Writes everything or returns the error number.
int allesSchreiben(int fd, const std::string& pfad, std::string_view daten) {
    const SchreibHaken h = haken();
    std::size_t bisher = 0;
    while (bisher < daten.size()) {
        // The hook gets the path and the bytes written so far; a nonzero answer ends the write
        // with that error number.
        if (h)
            if (const int f = h(pfad, bisher)) return f;
        const std::size_t block = std::min(kSchreibBlock, daten.size() - bisher);
        const ssize_t n = ::write(fd, daten.data() + bisher, block);
        if (n < 0) {
            // An interrupted write is retried with the same block.
            if (errno == EINTR) continue;
            return errno;
        }
        // A write that reports zero bytes would loop forever, so it ends as EIO.
        if (n == 0) return EIO;
        bisher += std::size_t(n);
    }
    return 0;
}

std::string ziel(const std::string& pfad) {
    std::error_code f;
    // A symbolic link is replaced at its target, so the link itself survives the rename; if the
    // target cannot be resolved, the path itself is used.
    if (fs::is_symlink(pfad, f)) {
        const fs::path z = fs::canonical(pfad, f);
        if (!f) return z.string();
    }
    return pfad;
}

std::string ordnerVon(const std::string& pfad) {
    const fs::path p = fs::path(pfad).parent_path();
    // A bare file name has an empty parent, which becomes the current folder.
    return p.empty() ? std::string(".") : p.string();
}

void ordnerSichern(const std::string& ordner) {
    Datei d{::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // Flushing the folder makes the rename itself durable; a folder that cannot be opened is
    // skipped without error.
    if (d.fd >= 0) ::fsync(d.fd);
}

} // namespace

std::string SchreibFehlerText(int nummer) {
    switch (nummer) {
    case 0:
        return {};
    case ENOSPC:
    case EDQUOT:
        return "Der Datentr\u00e4ger ist voll.";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung zum Schreiben.";
    case EROFS:
        return "Der Datentr\u00e4ger ist schreibgesch\u00fctzt.";
    case EISDIR:
        return "An der Stelle der Datei liegt ein Ordner.";
    case ENOENT:
    case ENOTDIR:
        return "Der Ordner der Datei existiert nicht.";
    default:
        // Any other number gets the system's text; 0 gives an empty text.
        return std::strerror(nummer);
    }
}

Schreibergebnis DateiErsetzen(const std::string& pfad, std::string_view inhalt) {
    // Process id plus a counter shared by all calls keep temporary names apart between threads and
    // processes.
    static std::atomic<unsigned> zaehler{0};
    const std::string endgueltig = ziel(pfad);
    struct stat alt {};
    const bool vorhanden = ::stat(endgueltig.c_str(), &alt) == 0;
    if (vorhanden && S_ISDIR(alt.st_mode)) return fehler(EISDIR);

    std::string temp;
    Datei d;
    for (int versuch = 0; d.fd < 0; ++versuch) {
        temp = endgueltig + ".neu-" + std::to_string(::getpid()) + "-" +
               std::to_string(zaehler.fetch_add(1));
        d.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name that already exists is retried, up to 102 attempts; any other error ends at
        // once.
        if (d.fd < 0 && (errno != EEXIST || versuch > 100)) return fehler(errno);
    }
    auto verwerfen = [&](int nummer) {
        d.schliessen();
        ::unlink(temp.c_str());
        return fehler(nummer);
    };
    // The old file's permission bits are copied to the new one; a failure here is not reported.
    if (vorhanden) ::fchmod(d.fd, alt.st_mode & 07777);
    if (const int f = allesSchreiben(d.fd, endgueltig, inhalt)) return verwerfen(f);
    // Flushed before the rename so the target never names a file whose data is not yet on disk.
    if (::fsync(d.fd) != 0) return verwerfen(errno);
    if (const int f = d.schliessen()) {
        ::unlink(temp.c_str());
        return fehler(f);
    }
    // The rename replaces the old file in one step; on failure the temporary file is removed and
    // the old file stays as it was.
    if (::rename(temp.c_str(), endgueltig.c_str()) != 0) {
        const int f = errno;
        ::unlink(temp.c_str());
        return fehler(f);
    }
    ordnerSichern(ordnerVon(endgueltig));
    return {};
}

Schreibergebnis DateiAnhaengen(const std::string& pfad, std::string_view inhalt,
                               const std::uint64_t* erwarteteGroesse, bool& abweichend,
                               std::uint64_t& groesse) {
    // Cleared first, so every path out of the function leaves a defined value.
    abweichend = false;
    Datei d{::open(pfad.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)};
    if (d.fd < 0) {
        // A missing file is no error: the caller learns of it through abweichend, and groesse
        // stays unchanged.
        if (errno == ENOENT) {
            abweichend = true;
            return {};
        }
        return fehler(errno);
    }
    struct stat st {};
    if (::fstat(d.fd, &st) != 0) return fehler(errno);
    if (!S_ISREG(st.st_mode)) return fehler(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    const auto vorher = std::uint64_t(st.st_size);
    // With an expected size, a file changed by someone else since is reported through abweichend
    // and left untouched.
    if (erwarteteGroesse && *erwarteteGroesse != vorher) {
        abweichend = true;
        return {};
    }
    if (const int f = allesSchreiben(d.fd, pfad, inhalt)) {
        // Nothing half written stays behind.
        const int abgeschnitten = ::ftruncate(d.fd, off_t(vorher));
        (void)abgeschnitten;
        return fehler(f);
    }
    if (const int f = d.schliessen()) return fehler(f);
    // Set only after a complete write and close.
    groesse = vorher + inhalt.size();
    return {};
}

Schreibergebnis SchreibbarkeitPruefen(const std::string& pfad) {
    struct stat st {};
    const std::string ordner = ordnerVon(pfad);
    // An existing file must be writable, but the folder is checked in either case.
    if (::stat(pfad.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return fehler(EISDIR);
        if (::access(pfad.c_str(), W_OK) != 0) return fehler(errno);
    }
    // A new file, and the temporary file of a replacement, need the folder.
    if (::access(ordner.c_str(), W_OK | X_OK) != 0) return fehler(errno);
    struct statvfs platz {};
    // A folder whose free-space query fails is not treated as full.
    if (::statvfs(ordner.c_str(), &platz) == 0 && platz.f_bavail == 0) return fehler(ENOSPC);
    return {};
}

void SchreibHakenSetzen(SchreibHaken h) {
    std::lock_guard<std::mutex> l(gHakenSperre);
    // An empty function switches the hook off, because allesSchreiben calls it only when it is
    // set.
    gHaken = std::move(h);
}

} // namespace brenvik
