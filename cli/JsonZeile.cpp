#include "JsonZeile.h"

#include "JsonAusgabe.h"

#include <simdjson.h>

#include <algorithm>

namespace brenvik::cli {

static_assert(kJsonPolster >= simdjson::SIMDJSON_PADDING);

namespace ondemand = simdjson::ondemand;

struct JsonZeilenLeser::Parser {
    ondemand::parser parser;
};

namespace {

bool istLeer(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view ohneLeerAmEnde(std::string_view s) {
    while (!s.empty() && istLeer(s.back()))
        s.remove_suffix(1);
    return s;
}

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?. The
// parser leaves numbers it is not asked to convert unchecked.
bool istJsonZahl(std::string_view s) {
    std::size_t i = 0;
    auto ziffern = [&] {
        std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i > start;
    };
    if (i < s.size() && s[i] == '-') ++i;
    if (i < s.size() && s[i] == '0')
        ++i;
    else if (!ziffern())
        return false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!ziffern()) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!ziffern()) return false;
    }
    return i == s.size();
}

std::string syntaxFehler(simdjson::error_code e) {
    switch (e) {
    case simdjson::UNCLOSED_STRING:
        return "Zeichenkette nicht abgeschlossen";
    case simdjson::STRING_ERROR:
        return "ungueltige Escape-Folge";
    case simdjson::UNESCAPED_CHARS:
        return "Steuerzeichen in Zeichenkette";
    case simdjson::UTF8_ERROR:
        return "kein gueltiges UTF-8";
    case simdjson::MEMALLOC:
    case simdjson::CAPACITY:
        return "Zeile zu lang";
    case simdjson::DEPTH_ERROR:
        return "zu tief verschachtelt";
    default:
        return "',' oder '}' erwartet";
    }
}

// Names what the parser found wrong in the structure after position `i`:
// just after '{' (`erstes`) or after the value of the last member read.
std::string strukturFehler(std::string_view z, std::size_t i, bool erstes) {
    auto leer = [&] {
        while (i < z.size() && istLeer(z[i]))
            ++i;
    };
    leer();
    if (!erstes) {
        if (i < z.size() && z[i] == '}') return "Text nach dem JSON-Objekt";
        if (i >= z.size() || z[i] != ',') return "',' oder '}' erwartet";
        ++i;
        leer();
    }
    if (i >= z.size() || z[i] != '"') return "Zeichenkette erwartet";
    const std::size_t schluessel = ++i;
    while (i < z.size() && z[i] != '"')
        i += z[i] == '\\' ? 2 : 1;
    const std::size_t ende = std::min(i, z.size());
    ++i;
    leer();
    if (i >= z.size() || z[i] != ':')
        return "':' erwartet nach " + jsonText(z.substr(schluessel, ende - schluessel));
    return "',' oder '}' erwartet";
}

// After a root object that the parser found unbalanced: whether the object
// closes early and text follows it (strings skipped, nesting counted).
bool textNachObjekt(std::string_view z, std::size_t i) {
    for (int tiefe = 0; i < z.size(); ++i) {
        const char c = z[i];
        if (c == '"') {
            for (++i; i < z.size() && z[i] != '"'; ++i)
                i += z[i] == '\\';
        } else if (c == '{' || c == '[') {
            ++tiefe;
        } else if ((c == '}' || c == ']') && --tiefe == 0) {
            break;
        }
    }
    for (++i; i < z.size(); ++i)
        if (!istLeer(z[i])) return true;
    return false;
}

std::string ohneWert(std::string_view schluessel) {
    return "Wert von " + jsonText(schluessel) + " ist weder Zahl noch Text";
}

} // namespace

JsonZeilenLeser::JsonZeilenLeser() : parser_(std::make_unique<Parser>()) {}
JsonZeilenLeser::~JsonZeilenLeser() = default;

bool JsonZeilenLeser::lese(std::string_view zeile, std::string& fehler) {
    kopie_.assign(zeile);
    kopie_.append(kJsonPolster, ' ');
    return leseGepolstert(std::string_view(kopie_).substr(0, zeile.size()), fehler);
}

bool JsonZeilenLeser::leseGepolstert(std::string_view zeile, std::string& fehler) {
    werte_.clear();
    std::size_t start = 0;
    while (start < zeile.size() && istLeer(zeile[start]))
        ++start;
    if (start == zeile.size() || zeile[start] != '{')
        return (fehler = "JSON-Objekt erwartet", false);

    ondemand::document dokument;
    ondemand::object objekt;
    auto e = parser_->parser.iterate(zeile.data(), zeile.size(), zeile.size() + kJsonPolster)
                 .get(dokument);
    if (!e) e = dokument.get_object().get(objekt);
    if (e)
        return (fehler = e == simdjson::INCOMPLETE_ARRAY_OR_OBJECT && textNachObjekt(zeile, start)
                             ? "Text nach dem JSON-Objekt"
                             : syntaxFehler(e),
                false);
    // Where the members so far end: a fault in the structure is named from there.
    std::size_t weiter = start + 1;
    for (auto ergebnis : objekt) {
        ondemand::field feld;
        if (auto e = std::move(ergebnis).get(feld))
            return (fehler = e == simdjson::TAPE_ERROR
                                 ? strukturFehler(zeile, weiter, werte_.empty())
                                 : syntaxFehler(e),
                    false);
        // Filled in place, member by member: a member read back as a whole
        // right after it was written stalls the processor. A member left
        // half read goes with the refused line.
        JsonWert& w = werte_.emplace_back();
        // A plain key (no escape, no control character) is used where it
        // stands; the parser checks the others as it decodes them.
        const char* roherSchluessel = feld.key().raw();
        const char* ende = roherSchluessel;
        while (*ende != '"' && *ende != '\\' && static_cast<unsigned char>(*ende) >= 0x20)
            ++ende;
        if (*ende == '"') {
            w.schluessel = std::string_view(roherSchluessel, std::size_t(ende - roherSchluessel));
            w.schluesselGepolstert = true; // kJsonPolster bytes follow the line
        } else if (auto e = feld.unescaped_key().get(w.schluessel))
            return (fehler = syntaxFehler(e), false);
        ondemand::value wert = feld.value();
        ondemand::json_type typ;
        if (wert.type().get(typ)) return (fehler = ohneWert(w.schluessel), false);
        const std::string_view roh = ohneLeerAmEnde(wert.raw_json_token());
        w.roh = roh;
        switch (typ) {
        case ondemand::json_type::number:
            if (!istJsonZahl(roh))
                return (fehler = "ungueltige Zahl bei " + jsonText(w.schluessel), false);
            w.text = roh;
            w.art = JsonArt::Zahl;
            break;
        case ondemand::json_type::string:
            if (auto e = wert.get_string().get(w.text)) return (fehler = syntaxFehler(e), false);
            w.art = JsonArt::Text;
            break;
        case ondemand::json_type::boolean: {
            bool b;
            if (wert.get_bool().get(b)) return (fehler = ohneWert(w.schluessel), false);
            break;
        }
        case ondemand::json_type::null: {
            bool null = false;
            if (wert.is_null().get(null) || !null) return (fehler = ohneWert(w.schluessel), false);
            break;
        }
        default:
            return (fehler = ohneWert(w.schluessel), false);
        }
        weiter = std::size_t(roh.data() + roh.size() - zeile.data());
    }
    // Only white space may follow the object: the parser then stands at the end.
    if (dokument.current_location().error() != simdjson::OUT_OF_BOUNDS)
        return (fehler = "Text nach dem JSON-Objekt", false);
    return true;
}

} // namespace brenvik::cli
