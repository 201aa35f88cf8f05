// The value-list loader on any file content: loading never fails and takes
// time and memory in proportion to the file, and what was loaded survives
// saving and loading again unchanged.
#include "WertList.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

using namespace brenvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static QTemporaryDir tmp;
    const QString pfad = tmp.path() + QStringLiteral("/liste.txt");
    const QString kopie = tmp.path() + QStringLiteral("/kopie.txt");
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(reinterpret_cast<const char*>(daten), qint64(groesse));
    }
    TWertList liste;
    if (!liste.LoadFromFile(pfad)) std::abort();
    for (int i = 0; i < liste.Count(); ++i)
        liste.IndexOf(liste.ParameterByIndex(i));
    if (!liste.SaveToFile(kopie)) std::abort();
    TWertList wieder;
    if (!wieder.LoadFromFile(kopie)) std::abort();
    if (wieder.Text() != liste.Text() || wieder.Count() != liste.Count()) std::abort();
    return 0;
}
