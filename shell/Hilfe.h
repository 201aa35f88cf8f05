#pragma once
// The program's help: HTML pages shown in the system's browser. The help
// file registered at start (Global settings) is the start page; beside it
// lies one page per help context, named after it: "Brenvik.html" has
// "Brenvik_6045.html" for the context 6045.

#include <QString>

class QWidget;

namespace brenvik {

// The page of a help context (0: the start page); empty when the help file
// is not registered or the page is missing.
QString HilfeSeite(int kontext);

// The help context of a widget (0 when it has none).
int HilfeKontext(const QWidget* w);

// Shows the help page of `Kontext`; a context of 0 or less is taken from the
// active control of `Control`'s window, `Control`, the focused control or the
// active window, the first that has one. Failures are logged only.
bool HilfeAnzeigen(int Kontext, QWidget* Control);

// The start page (the main window's help, which has no context).
bool HilfeStartseiteAnzeigen();

} // namespace brenvik
