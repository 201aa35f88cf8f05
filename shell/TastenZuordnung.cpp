/*
 * Assigns configurable shortcuts to a form's actions. The number an action's shortcut is stored
 * under lives in the action's dynamic "Tag" property. ShortCut_2_Action chooses the section
 * "MSOffice" or "Standard" from the main settings, then sets each action tagged above 10000 from
 * the key file. TastenAusText turns the stored text into a key sequence.
 */
#include "TastenZuordnung.h"

#include "Global_Var.h"
#include "IniDatei.h"
#include "KLogger.h"
#include "PfadHilfe.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

namespace brenvik {

namespace {
const char* const kTagEigenschaft = "Tag";
const QString kPraefix = QStringLiteral("ShortCut_2_Action: ");
} // namespace

// A null action, or one without the property, has tag 0.
int AktionsTag(const QAction* aktion) {
    return aktion ? aktion->property(kTagEigenschaft).toInt() : 0;
}

void AktionsTagSetzen(QAction* aktion, int tag) {
    aktion->setProperty(kTagEigenschaft, tag);
}

QKeySequence TastenAusText(const QString& text) {
    QString t = text.trimmed();
    // The match needs a word boundary and ignores case, so "strg+" works too: "Strg+Umsch+S"
    // becomes "Ctrl+Shift+S".
    static const QRegularExpression strg(QStringLiteral("\\bStrg\\+"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression umsch(QStringLiteral("\\bUmsch\\+"),
                                          QRegularExpression::CaseInsensitiveOption);
    t.replace(strg, QStringLiteral("Ctrl+"));
    t.replace(umsch, QStringLiteral("Shift+"));
    const QKeySequence folge = QKeySequence::fromString(t, QKeySequence::PortableText);
    // Only a single key combination is accepted; "Ctrl+K, Ctrl+C" has two and gives an empty
    // sequence, as does an unknown key name.
    if (folge.isEmpty() || folge.count() != 1 || folge[0].key() == Qt::Key_unknown) return {};
    return folge;
}

void ShortCut_2_Action(QWidget* xForm) {
    if (!xForm) {
        LogError(kPraefix + QStringLiteral("xForm=nil => Exit."));
        return;
    }
    // Without the global data the MSOffice section is used and the file path is built from an
    // empty root.
    const bool global = TGlobalData::IsInstance();
    const bool msOffice =
        !global || TGlobalData::Instance().MainIni().ReadBool(QStringLiteral("Standards"),
                                                              QStringLiteral("rbSCMSOffice"), true);
    const QString section = msOffice ? QStringLiteral("MSOffice") : QStringLiteral("Standard");
    LogInfo(kPraefix + QStringLiteral("Für alle Actions mit gesetztem Tag den ShortCut aus <") +
            section + QStringLiteral("> zuordnen"));
    const QString datei =
        PfadOhneGrossKlein((global ? TGlobalData::Instance().ProgrammRoot() : QString()) +
                           QLatin1Char('/') + QLatin1String(kTastenIniName));
    if (!DateiExistiert(datei)) {
        LogError(kPraefix + QStringLiteral("Die Datei <") + datei +
                 QStringLiteral("> ist nicht vorhanden"));
        return;
    }
    // Only checks that the file can be opened; it is closed at the end of this statement and
    // IniDatei reads it on its own.
    if (QFile f(datei); !f.open(QIODevice::ReadOnly)) {
        LogException(kPraefix + QStringLiteral("Exception beim Öffnen der Datei: ") + datei);
        return;
    }
    const IniDatei tasten(datei);
    for (QAction* a : xForm->findChildren<QAction*>()) {
        const int tag = AktionsTag(a);
        // Untagged actions (tag 0) and tags up to 10000 keep their shortcut.
        if (tag <= 10000) continue;
        // The current shortcut is the default, so an action missing from the section keeps it;
        // "ohne", in any letter case, removes the shortcut.
        const QString wert = tasten.ReadString(section, QString::number(tag),
                                               a->shortcut().toString(QKeySequence::PortableText));
        if (wert.compare(QLatin1String("ohne"), Qt::CaseInsensitive) == 0)
            a->setShortcut(QKeySequence());
        else
            a->setShortcut(TastenAusText(wert));
    }
    LogInfo(kPraefix + QStringLiteral("Ende"));
}

} // namespace brenvik
