/*
 * Fills a QTextDocument from report lines, one block per line, each with its own alignment, tab
 * stops, font family, point size and weight.
 */
#include "BerichtDokument.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace brenvik {

void BerichtInDokument(const Bericht& bericht, QTextDocument& dokument, double dpi) {
    dokument.clear();
    QTextCursor c(&dokument);
    // Tab stops come in points, 72 to the inch; at 96 dpi a stop at 72 pt lands at 96 px.
    const double pxProPunkt = dpi / 72.0;
    bool erste = true;
    for (const Berichtszeile& z : bericht) {
        QTextBlockFormat b;
        b.setAlignment(z.zentriert ? Qt::AlignHCenter : Qt::AlignLeft);
        QList<QTextOption::Tab> tabs;
        for (int t : z.tabs)
            tabs.append(QTextOption::Tab(t * pxProPunkt, QTextOption::LeftTab));
        b.setTabPositions(tabs);
        QTextCharFormat f;
        QFont schrift = dokument.defaultFont();
        if (!z.schrift.empty()) schrift.setFamily(QString::fromStdString(z.schrift));
        if (z.schrift == "Courier New") schrift.setStyleHint(QFont::TypeWriter);
        schrift.setPointSize(z.punkt);
        schrift.setBold(z.fett);
        f.setFont(schrift);
        // The cleared document already holds one empty block; the first line takes that block
        // over, since inserting a block would leave an empty line at the top.
        if (erste) {
            c.setBlockFormat(b);
            c.setBlockCharFormat(f);
            erste = false;
        } else {
            c.insertBlock(b, f);
        }
        c.insertText(QString::fromStdString(z.text), f);
    }
}

} // namespace brenvik
