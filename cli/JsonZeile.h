#pragma once
// Reads one line of JSON Lines: a flat object whose values are numbers,
// strings, true, false or null. Numbers are not converted; their text is kept,
// so that decimals stay exact. Built on simdjson's on-demand parser.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brenvik::cli {

enum class JsonArt { Zahl, Text, Wort };

struct JsonWert {
    std::string_view schluessel; // decoded
    std::string_view text;       // number text or decoded string; empty for true, false, null
    std::string_view roh;        // the value as written in the line (for echoing ids)
    JsonArt art = JsonArt::Wort;
    bool schluesselGepolstert = false; // the key stands in the line: 16 bytes from it are readable
};

// Bytes after a line that the parser may read (their content does not matter).
inline constexpr std::size_t kJsonPolster = 64;

class JsonZeilenLeser {
public:
    JsonZeilenLeser();
    ~JsonZeilenLeser();
    JsonZeilenLeser(const JsonZeilenLeser&) = delete;
    JsonZeilenLeser& operator=(const JsonZeilenLeser&) = delete;

    // Reads a line that is followed by at least kJsonPolster readable bytes,
    // e.g. a line inside a larger read buffer. False with a message for
    // anything but a flat JSON object.
    bool leseGepolstert(std::string_view zeile, std::string& fehler);
    // The same for a line anywhere in memory (copied into a buffer of the reader).
    bool lese(std::string_view zeile, std::string& fehler);
    // The members of the last line read, in order; valid until the next line.
    std::span<const JsonWert> werte() const { return werte_; }

private:
    struct Parser;
    std::unique_ptr<Parser> parser_;
    std::vector<JsonWert> werte_;
    std::string kopie_;
};

} // namespace brenvik::cli
