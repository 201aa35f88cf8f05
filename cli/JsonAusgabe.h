#pragma once
// JSON as the commands write it: string literals, and objects laid out one
// member a line, two spaces deeper per level, small objects and lists on one
// line.

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace brenvik::cli {

// Appends `s` as a JSON string literal, with quotes.
void jsonTextAnhaengen(std::string& out, std::string_view s);
std::string jsonText(std::string_view s);
inline std::string_view jsonWahr(bool b) {
    return b ? "true" : "false";
}
// {"a": 1, "b": "x"} from members whose values are JSON already.
std::string jsonEinzeilig(std::initializer_list<std::pair<std::string_view, std::string>> glieder);
// ["a", "b"] from texts.
std::string jsonListe(const std::vector<std::string>& texte);

// Writes an object member by member; oeffne() starts an object as a member,
// schliesse() ends the innermost one, the outermost with a line break.
class JsonObjekt {
public:
    explicit JsonObjekt(std::ostream& out);
    // A member whose value is JSON already.
    void glied(std::string_view name, std::string_view json);
    void text(std::string_view name, std::string_view s) { glied(name, jsonText(s)); }
    void wahr(std::string_view name, bool b) { glied(name, jsonWahr(b)); }
    void oeffne(std::string_view name);
    void schliesse();

private:
    void einruecken();

    std::ostream& out_;
    std::vector<bool> leer_; // per open object: no member yet
};

// The object `gruppe` with one member per value of E below `anzahl`, named
// as the value: `wert(e)`, a truth or a text.
template <class E, class Wert>
void jsonJe(JsonObjekt& json, std::string_view gruppe, std::size_t anzahl, Wert wert) {
    json.oeffne(gruppe);
    for (std::size_t i = 0; i < anzahl; ++i) {
        if constexpr (std::is_same_v<std::invoke_result_t<Wert, E>, bool>)
            json.wahr(name(E(i)), wert(E(i)));
        else
            json.text(name(E(i)), wert(E(i)));
    }
    json.schliesse();
}

} // namespace brenvik::cli
