#pragma once
// The page a calculator frame shows its report on, in place of its inputs
// and results: the rich-text view and a button that closes it.

class QPushButton;
class QTextEdit;
class QWidget;

namespace brenvik {

// Creates the page with the view `RichEdit1` and the button "Schliessen"
// named `knopfName` below it at the right.
QWidget* Berichtsseite(QWidget* eltern, QTextEdit*& richEdit, QPushButton*& knopf,
                       const char* knopfName);

} // namespace brenvik
