#pragma once
// Building blocks of the calculator frames: headings, groups of inputs,
// captions, amount labels and input fields in the look all frames share.

#include "Berichtszeile.h"
#include "KPanel.h"

#include <QString>

#include <string_view>

class QGridLayout;
class QLabel;
class QPushButton;
class QStackedLayout;
class QTextEdit;
class QWidget;

namespace brenvik {

class TKBCurrencyEdit;
class TKSpinEdit;

// A text of the logic (UTF-8) as a caption.
QString ausUtf8(std::string_view text);
TKPanel* ueberschrift(const QString& text, TKPanelFormatVorlage vorlage, QWidget* parent);
// A caption before an input or a result.
QLabel* beschriftung(const QString& text, QWidget* parent);
QLabel* fett(QLabel* l);
// A right-aligned result label.
QLabel* betrag(const char* name, QWidget* parent, bool hervorgehoben = false);
TKBCurrencyEdit* geldfeld(const char* name, const QString& format, QWidget* parent);
TKSpinEdit* zahlfeld(const char* name, int von, int bis, int wert, QWidget* parent);
// A titled group; `raster` receives the grid its inputs go into.
QWidget* gruppe(const QString& titel, QGridLayout*& raster, QWidget* parent);
// The report view of a frame: the statement as rich text and the button
// "Schliessen" that returns to the inputs (disabled while hidden).
QWidget* berichtsansicht(QWidget* parent, QTextEdit*& richEdit, QPushButton*& schliessen);
// The frame's two views on `rahmen`: inputs and results side by side, their
// widths in the ratio of the stretch factors, and the report view in their
// place on demand.
QStackedLayout* ansichten(QWidget* rahmen, QWidget* eingaben, int eingabenAnteil,
                          QWidget* ergebnisse, int ergebnisseAnteil, QWidget* bericht);
// The report into the view, shown from its start.
void berichtSchreiben(const Bericht& bericht, QTextEdit* richEdit);
// The report view (second page of `ansichten`) in place of the inputs; its
// button takes the focus.
void berichtZeigen(QStackedLayout* ansichten, QPushButton* schliessen);
// The inputs again, the focus in `feld`.
void eingabenZeigen(QStackedLayout* ansichten, QPushButton* schliessen, QWidget* feld);

} // namespace brenvik
