#include "Jahresparameter.h"

#include "IniDatei.h"
#include "Zahlentext.h"

#include <QDir>

namespace brenvik {

namespace {
// The file's name is fixed; it does not follow the years the program computes.
const QString kName = QStringLiteral("Param24.ini");
} // namespace

QString JahresparameterDatei() {
    return IniDatei(QDir::current().filePath(kName)).FileNameAufgeloest();
}

bool KVZusatz_speichern(const Zahl& x) {
    IniDatei datei(QDir::current().filePath(kName));
    return datei.WriteString(QStringLiteral("Standards"), QStringLiteral("KVZusatz"),
                             QString::fromStdString(AllgemeinesFormat(x)));
}

} // namespace brenvik
