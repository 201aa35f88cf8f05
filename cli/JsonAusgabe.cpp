/*
 * Writes JSON text: jsonTextAnhaengen escapes one string literal, and the one-line object and list
 * builders put their items through it, separated by ", ". JsonObjekt streams a nested object
 * straight to its ostream, with leer_ as a stack holding one flag per open object that says
 * whether the next member still needs a comma before it.
 */
#include "JsonAusgabe.h"

namespace brenvik::cli {

void jsonTextAnhaengen(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string jsonText(std::string_view s) {
    std::string out;
    jsonTextAnhaengen(out, s);
    return out;
}

std::string jsonEinzeilig(std::initializer_list<std::pair<std::string_view, std::string>> glieder) {
    std::string out = "{";
    for (const auto& [name, json] : glieder) {
        // More than the opening bracket means an earlier item is already there, so a separator
        // comes first.
        if (out.size() > 1) out += ", ";
        jsonTextAnhaengen(out, name);
        out += ": ";
        out += json;
    }
    return out += '}';
}

std::string jsonListe(const std::vector<std::string>& texte) {
    std::string out = "[";
    for (const std::string& t : texte) {
        if (out.size() > 1) out += ", ";
        jsonTextAnhaengen(out, t);
    }
    return out += ']';
}

JsonObjekt::JsonObjekt(std::ostream& out) : out_(out), leer_{true} {
    out_ << '{';
}

void JsonObjekt::einruecken() {
    // Each member goes on its own line, two spaces deeper per open object, and a comma ends the
    // previous member's line.
    out_ << (leer_.back() ? "\n" : ",\n") << std::string(2 * leer_.size(), ' ');
    leer_.back() = false;
}

void JsonObjekt::glied(std::string_view name, std::string_view json) {
    einruecken();
    out_ << jsonText(name) << ": " << json;
}

void JsonObjekt::oeffne(std::string_view name) {
    einruecken();
    out_ << jsonText(name) << ": {";
    leer_.push_back(true);
}

// The flag is popped first so that the brace is indented to the enclosing level: {"a": 1} comes
// out as the lines "{", "  \"a\": 1" and "}", and a closed object with no member still gets a line
// break before its brace.
void JsonObjekt::schliesse() {
    leer_.pop_back();
    out_ << '\n' << std::string(2 * leer_.size(), ' ') << '}';
    if (leer_.empty()) out_ << '\n';
}

} // namespace brenvik::cli
