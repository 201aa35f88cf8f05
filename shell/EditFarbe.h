#pragma once
// The colour of the focused input field: light yellow while the field has
// the focus, the window colour again when it is left. Check boxes and radio
// buttons get a coloured box behind them where the window offers one.

#include <QColor>

class QLabel;
class QWidget;

namespace brenvik {

// The settings' edit-field colour (light yellow).
QColor EditFeldFarbe();

// `ein` true on entering, false on leaving; `faerben` 0 colours nothing;
// `hintergrundfeld` is the window's background box or nullptr.
void EditFarbe(QWidget* control, bool ein, int faerben, QLabel* hintergrundfeld);

} // namespace brenvik
