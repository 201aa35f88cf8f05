/*
 * Builds a report page: a read-only, non-wrapping rich-text view that takes all spare height, with
 * a close button at its lower right under the caller's object name. Both widgets are handed back
 * through the reference parameters, and the button stays enabled.
 */
#include "Berichtsseite.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace brenvik {

QWidget* Berichtsseite(QWidget* eltern, QTextEdit*& richEdit, QPushButton*& knopf,
                       const char* knopfName) {
    auto* w = new QWidget(eltern);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(8, 8, 8, 8);
    richEdit = new QTextEdit(w);
    richEdit->setObjectName(QStringLiteral("RichEdit1"));
    richEdit->setReadOnly(true);
    richEdit->setLineWrapMode(QTextEdit::NoWrap);
    knopf = new QPushButton(QStringLiteral("Schliessen"), w);
    knopf->setObjectName(QLatin1String(knopfName));
    v->addWidget(richEdit, 1);
    v->addWidget(knopf, 0, Qt::AlignRight);
    return w;
}

} // namespace brenvik
