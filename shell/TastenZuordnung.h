#pragma once
// Configurable shortcuts: actions with a tag above 10000 take their shortcut
// from "Tasten.Ini" in the program root.

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

namespace brenvik {

inline constexpr const char* kTastenIniName = "Tasten.Ini";

// The tag of an action (the number its shortcut is stored under).
int AktionsTag(const QAction* aktion);
void AktionsTagSetzen(QAction* aktion, int tag);

// Reads a shortcut as the file writes it: the toolkit's text form ("Ctrl+T",
// "Shift+F6"), the German key names ("Strg+T", "Umsch+F6") too. Empty for an
// unreadable text.
QKeySequence TastenAusText(const QString& text);

// Assigns the shortcuts of the form's tagged actions.
void ShortCut_2_Action(QWidget* xForm);

} // namespace brenvik
