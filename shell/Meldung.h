#pragma once
// Message boxes of the start-up. The output can be replaced, so that tests and
// headless runs see the texts without a window.

#include <QString>
#include <functional>

namespace brenvik {

enum class MeldungsArt { Information, Fehler };
using MeldungsAusgabe = std::function<void(MeldungsArt art, const QString& text)>;

// An empty function brings back the message boxes (or, without a widget
// application, standard error).
void MeldungsAusgabeSetzen(MeldungsAusgabe ausgabe);
void ZeigeMeldung(const QString& text);
void ZeigeFehlermeldung(const QString& text);

// A question with the buttons Yes and No (Yes is the default); true for Yes.
// Without a widget application, and without an answer set below, the answer
// is No.
bool Frage(const QString& text);
using FragenAntwort = std::function<bool(const QString& text)>;
// Answers the questions instead of the user; an empty function brings back
// the message box.
void FragenAntwortSetzen(FragenAntwort antwort);

} // namespace brenvik
