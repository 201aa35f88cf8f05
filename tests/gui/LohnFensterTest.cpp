// The payroll window typed into as a user does: the year rules and the
// Deutsche Mark conversion, the one-off tab, the notes, the tab rule of the
// modes, a refused calculation, the report view, the openers and the year
// parameter file.

#include "FrLohnab.h"
#include "Jahresauswahl.h"
#include "Jahresparameter.h"
#include "KPanel.h"
#include "LohnAbrg.h"
#include "LohnTastatur.h"
#include "Meldung.h"
#include "Start.h"
#include "Zeigen.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace brenvik;
using namespace brenvik::test;

namespace {

// Returns the caption text of the result label for `e`; a refused calculation leaves every such
// caption empty, as `abgelehnteRechnung` checks.
QString caption(TFrameLohnabrechnung* f, Erg e) {
    return f->Ergebnis(e)->text();
}

// A folder nobody may write in, root included: without write permission and,
// where the file system allows it, immutable. Undone when it goes.
class SchreibgeschuetzterOrdner {
public:
    // First drops the owner's write permission. If a probe write still succeeds, which happens
    // where permission bits are bypassed, it also tries the file system's immutable flag. The test
    // then checks `schreibbar()` again and skips if the folder is still writable.
    explicit SchreibgeschuetzterOrdner(const QString& pfad) : pfad_(pfad) {
        QFile::setPermissions(pfad_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (schreibbar()) setzeUnveraenderlich(true);
    }
    // Clears the immutable flag before restoring owner read, write and execute. Without this, the
    // enclosing temporary folder could not be removed afterwards. In the test, `schutz` is
    // declared after `ordner`, so it is destroyed first.
    ~SchreibgeschuetzterOrdner() {
        setzeUnveraenderlich(false);
        QFile::setPermissions(pfad_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
    }
    // Tests writability by actually creating a file named `probe`. It deletes the file again when
    // creation worked, so a successful probe leaves the folder as it was.
    bool schreibbar() const {
        QFile probe(pfad_ + QStringLiteral("/probe"));
        const bool ok = probe.open(QIODevice::WriteOnly);
        if (ok) probe.remove();
        return ok;
    }

private:
    // Reads the directory's inode flags and sets or clears the immutable bit before writing them
    // back. Any failure is ignored: an unopenable path or a refused ioctl leaves the folder with
    // only its permission change.
    void setzeUnveraenderlich(bool an) {
        const int fd = ::open(QFile::encodeName(pfad_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // Only the immutable bit is touched; all other flags read from the directory are
            // written back unchanged.
            flags = an ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    // The folder whose protection this object applies on construction and removes on destruction.
    QString pfad_;
};

} // namespace

// Each test gets a fresh payroll window from `init()`. Messages that would be shown to the user
// are collected in `meldungen`, so a test can compare exactly which messages appeared. Tests that
// change the working folder set it back to `arbeitsordner` at their end.
class LohnFensterTest : public QObject {
    Q_OBJECT
    TLohnabrechnung* w = nullptr;
    // The window's frame; it is refreshed by `oeffne` together with `w`, so it never points into a
    // deleted window after a reopen.
    TFrameLohnabrechnung* f = nullptr;
    // Every message text in the order it arrived; cleared on each `oeffne`, so a test sees only
    // the messages from its own window.
    QStringList meldungen;
    // The working folder for the whole run, so that the year parameter file written on closing
    // lands here and not in the build tree.
    QTemporaryDir arbeitsordner;

    // Replaces any current window with a new one in `modus` (1 Brutto, 2 Netto, 3 Niedriglohn, as
    // the openers test shows). The order matters: the record and "today" are handed to the frame
    // before `Initialisieren`, and the start year and month tests expect values derived from
    // `heute`.
    void oeffne(int modus, Lohnabrechnung::Datum heute = {2024, 3}) {
        // `w` is null before the first test and after `cleanup`, so this delete is harmless then.
        delete w;
        meldungen.clear();
        w = new TLohnabrechnung;
        f = w->FrameLohnabrechnung1;
        // The frame stores its inputs into `lv`; later tests read `lv.AJAHR`, `lv.KV_Satz` and the
        // entry flags to see what the frame recorded.
        f->setRecord(lv);
        f->setHeute(heute);
        f->Initialisieren(modus);
        QVERIFY(zeigeAktiv(w));
    }
    // Types a year as a user would, including leaving the field, so the year change takes effect.
    void jahr(const QString& j) { tippe(f->edJahr, j); }
    void monat(const QString& m) { waehle(f->cbMonat, m); }

    // One record shared by all windows of the run; each test checks only the fields it has just
    // caused to change.
    LohnVar lv;

private slots:
    // Messages go into the list instead of a dialog, which would block an automated run.
    void initTestCase() {
        MeldungsAusgabeSetzen([this](MeldungsArt, const QString& t) { meldungen << t; });
        QVERIFY(QDir::setCurrent(arbeitsordner.path()));
    }
    // Every test starts in Brutto mode with the default today of March 2024, which is why
    // `anfangszustand` expects 2024 and "März".
    void init() { oeffne(1); }
    // Also called directly by tests that open windows through other paths; nulling `w` keeps the
    // next `oeffne` or `cleanup` from deleting the same window twice.
    void cleanup() {
        delete w;
        w = nullptr;
    }

    // Default values of a fresh Brutto window: wage 0, tax class 1, no child allowance, general
    // rate 14,6 and additional rate 1,7.
    void anfangszustand() {
        QCOMPARE(f->Eingabe->text(), QStringLiteral("0"));
        QVERIFY(f->Eingabe->hasFocus());
        QCOMPARE(f->edJahr->text(), QStringLiteral("2024"));
        QCOMPARE(f->cbMonat->currentText(), QStringLiteral("März"));
        QCOMPARE(f->edStKl->text(), QStringLiteral("1"));
        QCOMPARE(f->edKFB->text(), QStringLiteral("0,0"));
        QCOMPARE(f->edKinderZahl->currentText(), QStringLiteral("1 Kind"));
        QCOMPARE(f->prozKV->text(), QStringLiteral("14,6"));
        QCOMPARE(f->prozKVbes->text(), QStringLiteral("1,7"));
        QVERIFY(f->rbDV_ab2005->isChecked() && f->rbGesetz->isChecked() && f->cbKiSt->isChecked());
        QVERIFY(f->cbAG->isChecked() && f->plArbeitgeber->isVisible());
        // The pension full-contribution box and the entry-date panel belong to Niedriglohn mode
        // and stay hidden in Brutto mode.
        QVERIFY(!f->cbRVVoll->isVisible() && !f->plEintritt->isVisible());
        QVERIFY(!f->lbAbgelehnt->isVisible());
        QCOMPARE(caption(f, Erg::showBrutto), QStringLiteral("0,00 €"));
        QCOMPARE(f->PageControl1->currentIndex(), 0);
        // printing is offered; PDF only where the PDF driver is installed
        // (not in the build tree)
        QVERIFY(w->acDrucken->isVisible() && w->acDrucken->isEnabled());
        // The PDF action is hidden because the PDF driver is absent from the build tree.
        QVERIFY(!w->acPDF->isVisible());
    }

    // Opened in December of a year after the last one the program computes:
    // the last year, January.
    void heuteNachDemLetztenJahr() {
        // Today is set two years past the last computable year, in December. The expected year is
        // therefore `letztesJahr()` with January, not December.
        oeffne(1, {letztesJahr() + 2, 12});
        QCOMPARE(f->edJahr->text(), QString::number(letztesJahr()));
        QCOMPARE(f->cbMonat->currentText(), QStringLiteral("Januar"));
        // The year field's range is the program's whole span of years in this mode; Niedriglohn
        // raises the minimum, as `niedriglohnApril2003` shows.
        QCOMPARE(f->edJahr->MaxValue(), letztesJahr());
        QCOMPARE(f->edJahr->MinValue(), erstesJahr());
    }

    // Tests that results follow every keystroke, without leaving the field.
    void tippenRechnetJedenTastendruck() {
        f->Eingabe->setFocus();
        // Selecting all lets the typed "300" replace the initial "0" instead of being appended to
        // it.
        f->Eingabe->selectAll();
        QTest::keyClicks(f->Eingabe, QStringLiteral("300"));
        QCOMPARE(caption(f, Erg::showBrutto), QStringLiteral("300,00 €"));
        // One more digit turns 300 into 3000, and the result follows at once.
        QTest::keyClicks(f->Eingabe, QStringLiteral("0"));
        QCOMPARE(caption(f, Erg::showBrutto), QStringLiteral("3.000,00 €"));
        // Leaving the field reformats it with thousands separator and two decimals.
        QTest::keyClick(f->Eingabe, Qt::Key_Tab);
        QCOMPARE(f->Eingabe->text(), QStringLiteral("3.000,00"));
        // For 3.000,00 € the pension contribution is 279,00 €, which is 9,3 % of the wage.
        QCOMPARE(caption(f, Erg::showRV), QStringLiteral("279,00 €"));
        QCOMPARE(caption(f, Erg::showSVProz), QStringLiteral("(20,45 %)"));
    }

    // The spin buttons' keys change the year in one step; typing a year
    // changes it when the four digits stand.
    void markUndEuro_data() {
        // The starting year, in which the wage 3000 is typed.
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("weg"); // "hoch", "runter" or a typed year
        QTest::addColumn<QString>("erwartet");
        // 2001 counts in DM and 2002 in euro, so crossing that boundary converts the wage: 3000 DM
        // becomes 1.533,88 €.
        QTest::newRow("2001 hoch") << "2001"
                                   << "hoch"
                                   << "1.533,88";
        // Typing 2002 directly converts just like the spin key does.
        QTest::newRow("2001 getippt 2002") << "2001"
                                           << "2002"
                                           << "1.533,88";
        // Going back from 2002 to 2001 converts 3000 € into 5.867,49 DM.
        QTest::newRow("2002 runter") << "2002"
                                     << "runter"
                                     << "5.867,49";
        // 2000 to 2001 stays inside DM, so the amount is not touched.
        QTest::newRow("2000 hoch") << "2000"
                                   << "hoch"
                                   << "3.000,00";
        // 2002 to 2003 stays inside euro; no conversion.
        QTest::newRow("2002 hoch") << "2002"
                                   << "hoch"
                                   << "3.000,00";
        // Typing 2003 straight from 2001 leaves 3.000,00 in place, so only a change between 2001
        // and 2002 converts here.
        QTest::newRow("2001 getippt 2003") << "2001"
                                           << "2003"
                                           << "3.000,00";
    }
    // Sets the start year, types 3000, then changes the year by spin key or by typing, and
    // compares the wage field afterwards.
    void markUndEuro() {
        QFETCH(QString, von);
        QFETCH(QString, weg);
        QFETCH(QString, erwartet);
        jahr(von);
        tippe(f->Eingabe, QStringLiteral("3000"));
        // The arrow keys go to the year field itself; a typed year goes through `jahr`, which
        // leaves the field.
        if (weg == QLatin1String("hoch") || weg == QLatin1String("runter")) {
            f->edJahr->setFocus();
            QTest::keyClick(f->edJahr, weg == QLatin1String("hoch") ? Qt::Key_Up : Qt::Key_Down);
        } else {
            jahr(weg);
        }
        f->edName->setFocus(); // the money field shows its format when not edited
        QCOMPARE(f->Eingabe->text(), erwartet);
    }

    // The DM to euro conversion applies to the other amount fields too, and going back does not
    // restore the old figure exactly.
    void markUndZurueck() {
        jahr(QStringLiteral("2001"));
        tippe(f->Eingabe, QStringLiteral("3000"));
        tippe(f->SB, QStringLiteral("100"));
        tippe(f->edFrei, QStringLiteral("200"));
        // In 2001 the gross of 3.100,00 DM is the wage of 3000 plus the 100 in `SB`; the 200 in
        // `edFrei` does not enter it. A euro column is shown beside the DM figures.
        QCOMPARE(caption(f, Erg::showBrutto), QStringLiteral("3.100,00 DM"));
        QVERIFY(f->Ergebnis(Erg::showEuro)->isVisible());
        f->edJahr->setFocus();
        QTest::keyClick(f->edJahr, Qt::Key_Up);
        QCOMPARE(f->Eingabe->text(), QStringLiteral("1.533,88"));
        // 100 DM becomes 51,13 €, and 200 DM becomes 102 in the allowance field, which shows no
        // decimals.
        QCOMPARE(f->SB->text(), QStringLiteral("51,13"));
        QCOMPARE(f->edFrei->text(), QStringLiteral("102"));
        // 1.533,88 + 51,13 = 1.585,01 €. The euro column disappears because the year now counts in
        // euro.
        QCOMPARE(caption(f, Erg::showBrutto), QStringLiteral("1.585,01 €"));
        QVERIFY(!f->Ergebnis(Erg::showEuro)->isVisible());
        QTest::keyClick(f->edJahr, Qt::Key_Down);
        // Converting the rounded 1.533,88 € back to DM gives 3.000,01, one cent above the 3000
        // first typed.
        QCOMPARE(f->Eingabe->text(), QStringLiteral("3.000,01"));
    }

    // Opening the one-off tab fills its fields from the monthly wage and the month. With a
    // February wage of 2.500: the year's wage is 12 × 2.500 = 30.000,00, one month before the
    // payment, and 1 × 30 = 30 insurance days.
    void einmalzahlungVorbelegt() {
        monat(QStringLiteral("Februar"));
        tippe(f->Eingabe, QStringLiteral("2500"));
        reiter(f->PageControl1, QStringLiteral("Einmalzahlungen"));
        QCOMPARE(f->PageControl1->currentIndex(), 1);
        // Brutto mode in 2024 allows the one-off tab, so no message appears.
        QVERIFY(meldungen.isEmpty());
        QCOMPARE(f->edEZ_Jahr->text(), QStringLiteral("30.000,00"));
        QCOMPARE(f->edEntgelt1->text(), QStringLiteral("2.500,00"));
        QCOMPARE(f->edM1->text(), QStringLiteral("1"));
        QCOMPARE(f->edSVT1->text(), QStringLiteral("30"));
        // The previous-year panel shows because February lies in January to March.
        QVERIFY(f->plEZ_Vj->isVisible());
        // a changed proposal stays; an unchanged one follows the wage
        tippe(f->edEntgelt1, QStringLiteral("2000"));
        reiter(f->PageControl1, QStringLiteral("Monatslohn"));
        tippe(f->Eingabe, QStringLiteral("3000"));
        reiter(f->PageControl1, QStringLiteral("Einmalzahlungen"));
        // The unchanged yearly proposal follows the new wage, 12 × 3.000 = 36.000,00. The edited
        // 2.000 in `edEntgelt1` is kept.
        QCOMPARE(f->edEZ_Jahr->text(), QStringLiteral("36.000,00"));
        QCOMPARE(f->edEntgelt1->text(), QStringLiteral("2.000,00"));
        // the previous year only for January to March
        reiter(f->PageControl1, QStringLiteral("Monatslohn"));
        monat(QStringLiteral("April"));
        reiter(f->PageControl1, QStringLiteral("Einmalzahlungen"));
        // April is outside January to March, so the previous-year panel is hidden.
        QVERIFY(!f->plEZ_Vj->isVisible());
        // the one-off payment with its own columns (double click on it)
        tippe(f->edEZ, QStringLiteral("1000"));
        QCOMPARE(caption(f, Erg::showEinmal), QStringLiteral("1.000,00 €"));
        // The one-off payment's own columns stay hidden until the field is double clicked.
        QVERIFY(!f->Ergebnis(Erg::RV_EZ)->isVisible());
        QTest::mouseDClick(f->edEZ, Qt::LeftButton);
        QVERIFY(f->Ergebnis(Erg::RV_EZ)->isVisible());
        // For 1.000,00 € the pension contribution on the one-off payment is 93,00 €, again 9,3 %.
        QCOMPARE(caption(f, Erg::RV_EZ), QStringLiteral("93,00 €"));
    }

    // After months and days are typed, the fields are clamped and the insurance days computed as
    // months × 30 + days, at most 360.
    void svTage_data() {
        QTest::addColumn<QString>("monate");
        QTest::addColumn<QString>("tage");
        QTest::addColumn<QString>("monateDanach");
        QTest::addColumn<QString>("tageDanach");
        QTest::addColumn<QString>("svTage");
        // 45 days is cut to 30, giving 2 × 30 + 30 = 90.
        QTest::newRow("45 Tage") << "2"
                                 << "45"
                                 << "2"
                                 << "30"
                                 << "90";
        // 13 months is cut to 12, giving 12 × 30 = 360.
        QTest::newRow("13 Monate") << "13"
                                   << "0"
                                   << "12"
                                   << "0"
                                   << "360";
        // 12 months and 30 days would be 390, but the result is capped at 360.
        QTest::newRow("12 und 30") << "12"
                                   << "30"
                                   << "12"
                                   << "30"
                                   << "360";
        // Empty days become 0, giving 3 × 30 = 90.
        QTest::newRow("leere Tage") << "3"
                                    << ""
                                    << "3"
                                    << "0"
                                    << "90";
    }
    // Days are typed before months, so the clamping of both is checked after the months field has
    // been left.
    void svTage() {
        QFETCH(QString, monate);
        QFETCH(QString, tage);
        QFETCH(QString, monateDanach);
        QFETCH(QString, tageDanach);
        QFETCH(QString, svTage);
        reiter(f->PageControl1, QStringLiteral("Einmalzahlungen"));
        tippe(f->edT1, tage);
        tippe(f->edM1, monate);
        QCOMPARE(f->edM1->text(), monateDanach);
        QCOMPARE(f->edT1->text(), tageDanach);
        QCOMPARE(f->edSVT1->text(), svTage);
        // the previous year's fields follow the same rule
        tippe(f->edT2, tage);
        tippe(f->edM2, monate);
        QCOMPARE(f->edSVT2->text(), svTage);
    }

    // Short years are completed when the field is left: 7 becomes 2007 and 58 becomes 1958. Three
    // digits are cleared, and four digits stay as typed.
    void geburtsjahr_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("danach");
        QTest::newRow("7") << "7"
                           << "2007";
        QTest::newRow("58") << "58"
                            << "1958";
        QTest::newRow("195") << "195"
                             << "";
        QTest::newRow("1960") << "1960"
                              << "1960";
    }
    // The record's `AJAHR` is the completed year plus 65, or 65 when the field is empty; for
    // example 58 becomes 1958 and `AJAHR` becomes 2023.
    void geburtsjahr() {
        QFETCH(QString, getippt);
        QFETCH(QString, danach);
        QVERIFY(!f->Geburtsjahr->isEnabled()); // from 2007 only with the relief
        // Ticking the relief box enables the year of birth field, which is disabled in the 2024
        // default.
        setzeHaken(f->cbAEB, true);
        QVERIFY(f->Geburtsjahr->isEnabled());
        f->Geburtsjahr->setFocus();
        QTest::keyClicks(f->Geburtsjahr, getippt);
        // While typing, the field shows the raw digits; completion waits for leaving the field.
        QCOMPARE(f->Geburtsjahr->text(), getippt); // completed when left, not while typed
        QTest::keyClick(f->Geburtsjahr, Qt::Key_Tab);
        QCOMPARE(f->Geburtsjahr->text(), danach);
        QCOMPARE(lv.AJAHR, danach.isEmpty() ? 65 : danach.toInt() + 65);
    }

    // The note on the single-parent relief appears only for tax class 2 with a child allowance, in
    // July to December 2020 and in 2021. June 2020 and 2022 show none.
    void alleinerziehend_data() {
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QString>("monat");
        QTest::addColumn<QString>("text"); // "" no note
        QTest::newRow("2020 Juni") << "2020"
                                   << "Juni"
                                   << "";
        QTest::newRow("2020 Juli")
            << "2020"
            << "Juli"
            << "Die Erhöhung des Alleinerziehenden Entlastungsbetrags i.S. d. § 24b EStG\n"
               "ab dem zweiten Halbjahr 2020 hat die Finanzverwaltung im amtlichen\n"
               "Programmablaufplan nicht berücksichtigt. Tragen Sie stattdessen einen\n"
               "Freibetrag in Höhe von 350,- € mtl. ein, um eine zutreffende Lohnsteuer-\n"
               "Berechnung zu erhalten. (4.008 - 1.908 = 2.100 / 6 Monate = 350)";
        QTest::newRow("2021 Januar")
            << "2021"
            << "Januar"
            << "Die Erhöhung des Alleinerziehenden Entlastungsbetrags i.S. d. § 24b EStG\n"
               "ab dem zweiten Halbjahr 2020 hat die Finanzverwaltung im amtlichen\n"
               "Programmablaufplan nicht berücksichtigt. Tragen Sie für 2021 stattdessen\n"
               "einen Freibetrag in Höhe von 175,- € mtl. ein, um eine zutreffende Lohn-\n"
               "steuerberechnung zu erhalten. (4.008 - 1.908 = 2.100 / 12 Monate = 175)";
        QTest::newRow("2022 Januar") << "2022"
                                     << "Januar"
                                     << "";
    }
    // Year and month come before the wage and the class, so the note is judged against the chosen
    // period.
    void alleinerziehend() {
        QFETCH(QString, jahr);
        QFETCH(QString, monat);
        QFETCH(QString, text);
        this->jahr(jahr);
        this->monat(monat);
        tippe(f->Eingabe, QStringLiteral("3000"));
        tippe(f->edStKl, QStringLiteral("2"));
        tippe(f->edKFB, QStringLiteral("1,0"));
        QCOMPARE(f->Hinweis_P24b->isVisible(), !text.isEmpty());
        if (!text.isEmpty()) QCOMPARE(f->Hinweis_P24b->text(), text);
        // Going back to class 1 hides the note again.
        tippe(f->edStKl, QStringLiteral("1"));
        QVERIFY(!f->Hinweis_P24b->isVisible());
    }

    // The one-off tab refuses Netto and Niedriglohn mode, and in Brutto mode it refuses years
    // before 2002. Each refusal gives exactly one message.
    void einmalzahlungNurImBruttoModus_data() {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QString>("meldung");
        const QString nurNormal =
            QStringLiteral("Zurzeit nur in der ´normalen´ Bruttolohn-Berechnung verfügbar");
        QTest::newRow("Netto -> Brutto") << 2 << "2024" << nurNormal;
        QTest::newRow("Niedriglohn") << 3 << "2024" << nurNormal;
        QTest::newRow("Brutto 2001") << 1 << "2001"
                                     << "Erst ab dem Jahr 2002 verfügbar";
    }
    // After a refusal the tab control stays on the first page.
    void einmalzahlungNurImBruttoModus() {
        QFETCH(int, modus);
        QFETCH(QString, jahr);
        QFETCH(QString, meldung);
        oeffne(modus);
        this->jahr(jahr);
        reiter(f->PageControl1, QStringLiteral("Einmalzahlungen"));
        QCOMPARE(f->PageControl1->currentIndex(), 0);
        // Exactly one message is expected, so a refusal must not report twice.
        QCOMPARE(meldungen, QStringList{meldung});
    }

    // In Niedriglohn mode the earliest year is 2003, and a month before April 2003 gets a message
    // but still computes.
    void niedriglohnApril2003() {
        oeffne(3);
        QCOMPARE(f->edJahr->MinValue(), 2003);
        jahr(QStringLiteral("2003"));
        monat(QStringLiteral("April"));
        // April 2003 is inside the range, so no message yet.
        QVERIFY(meldungen.isEmpty());
        monat(QStringLiteral("März"));
        QCOMPARE(meldungen,
                 QStringList{QStringLiteral("Die neue Berechnung gilt erst ab April 2003.")});
        // the calculation goes on as before
        tippe(f->Eingabe, QStringLiteral("600"));
        QVERIFY(!f->lbAbgelehnt->isVisible());
        // a year before the mode's range is pulled into it when left
        jahr(QStringLiteral("2001"));
        // Leaving the year field with 2001 clamps it to the mode's minimum of 2003.
        QCOMPARE(f->edJahr->text(), QStringLiteral("2003"));
    }

    // The panel for employment entered before 2013 appears only in 2013 to 2018.
    void altvertraegeNur2013bis2018_data() {
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("2012") << "2012" << false;
        QTest::newRow("2013") << "2013" << true;
        QTest::newRow("2018") << "2018" << true;
        QTest::newRow("2019") << "2019" << false;
    }
    // In Niedriglohn mode the Brutto fields for pension scheme, `SB` and private insurance are
    // hidden, while the pension full-contribution box shows.
    void altvertraegeNur2013bis2018() {
        QFETCH(QString, jahr);
        QFETCH(bool, sichtbar);
        oeffne(3);
        const QSize groesse = w->size();
        this->jahr(jahr);
        QCOMPARE(f->plEintritt->isVisible(), sichtbar);
        // "Ab 2013" is the preset choice in every year, whether or not the panel is visible.
        QCOMPARE(f->rbAb2013->isChecked(), true);
        // Showing or hiding the panel must not resize the window.
        QCOMPARE(w->size(), groesse); // the window keeps its size
        QVERIFY(!f->DVers->isVisible() && !f->SB->isVisible() && !f->rbFrei->isVisible());
        QVERIFY(f->cbRVVoll->isVisible());
        if (!sichtbar) return;
        tippe(f->Eingabe, QStringLiteral("425"));
        setzeHaken(f->rbVor2013, true);
        // Choosing "vor 2013" sets the record's two entry flags the other way round: 1 and 0.
        QCOMPARE(lv.Eintritt_vor_2013, 1);
        QCOMPARE(lv.Eintritt_ab_2013, 0);
    }

    // In Niedriglohn mode, a wage below the threshold shown in the note hides the gross and gives
    // a net of 0,00 €.
    void niedriglohnHinweise() {
        oeffne(3);
        tippe(f->Eingabe, QStringLiteral("500"));
        QVERIFY(f->lbHinweisGeringfuegigkeitsgrenze->isVisible());
        QCOMPARE(f->lbHinweisGeringfuegigkeitsgrenze->text(),
                 QStringLiteral("Geringfügigkeitsgrenze unterschritten (538 €)"));
        QVERIFY(!f->Ergebnis(Erg::showBrutto)->isVisible());
        QCOMPARE(caption(f, Erg::showNetto), QStringLiteral("0,00 €"));
        tippe(f->Eingabe, QStringLiteral("1000"));
        // 1000 lies above the 538 € threshold, so the note goes and the gross shows again.
        QVERIFY(!f->lbHinweisGeringfuegigkeitsgrenze->isVisible());
        QVERIFY(f->Ergebnis(Erg::showBrutto)->isVisible());
    }

    // Controls appear, change their label or become editable by year, and for 2005 also by month.
    void jahresanpassung() {
        // the additional rate in its three looks
        struct Fall {
            const char* jahr;
            const char* beschriftung;
            bool aktiv;
            const char* hinweisAnfang;
        };
        // The additional rate field has three looks: 2014 as a fixed "besonderer" rate that cannot
        // be edited, and from 2016 as an editable "Zusatzbeitrag". Its tooltip changes again by
        // 2020.
        for (const Fall& fall : {Fall{"2014", "Besonderer %-Satz", false, "Der besondere KV-Satz"},
                                 Fall{"2016", "Zusatzbeitrag in %", true,
                                      "Erfassen Sie hier den zusätzlichen "
                                      "KV-Beitrag, den ausschließlich"},
                                 Fall{"2020", "Zusatzbeitrag in %", true,
                                      "Erfassen Sie hier den zusätzlichen "
                                      "KV-Beitrag."}}) {
            jahr(QString::fromUtf8(fall.jahr));
            QCOMPARE(f->lbKVbes->text(), QString::fromUtf8(fall.beschriftung));
            QCOMPARE(f->prozKVbes->isEnabled(), fall.aktiv);
            QVERIFY(f->prozKVbes->toolTip().startsWith(QString::fromUtf8(fall.hinweisAnfang)));
        }
        jahr(QStringLiteral("2005"));
        monat(QStringLiteral("Juni"));
        QVERIFY(!f->prozKVbes->isVisible());
        // In 2005 the additional rate exists only from July on.
        monat(QStringLiteral("Juli"));
        QVERIFY(f->prozKVbes->isVisible());
        // children and "DV ab 2005" from 2005, the year of birth from 2006
        jahr(QStringLiteral("2004"));
        // Before 2005 there is no child count and no "DV ab 2005" choice, and the older pension
        // scheme is selected instead.
        QVERIFY(!f->edKinderZahl->isVisible() && !f->rbDV_ab2005->isVisible());
        QVERIFY(f->rbDV_anno->isChecked());
        QVERIFY(!f->Geburtsjahr->isVisible());
        jahr(QStringLiteral("2006"));
        QVERIFY(f->Geburtsjahr->isVisible() && f->Geburtsjahr->isEnabled());

        // the general rate: the user's below 2009, fixed from 2009
        jahr(QStringLiteral("2008"));
        QVERIFY(f->prozKV->isEnabled());
        tippe(f->prozKV, QStringLiteral("13,9"));
        // The typed 13,9 is stored as the exact fraction 139/10.
        QCOMPARE(lv.KV_Satz, Zahl::bruch(139, 10));
        jahr(QStringLiteral("2009"));
        monat(QStringLiteral("Juli"));
        QVERIFY(!f->prozKV->isEnabled());
        // From 2009 the general rate is fixed at 14,0, from July in this test, and cannot be
        // edited.
        QCOMPARE(f->prozKV->text(), QStringLiteral("14,0"));
        jahr(QStringLiteral("2008"));
        // Returning to 2008 shows the user's 13,9 again, so the typed rate is remembered across
        // the fixed years.
        QCOMPARE(f->prozKV->text(), QStringLiteral("13,9"));
        // private insurance takes the rate away below 2009
        setzeHaken(f->rbFrei, true);
        // Private insurance disables the general rate and enables the private premium field
        // instead.
        QVERIFY(!f->prozKV->isEnabled() && f->edKV->isEnabled());

        // the factor from 2010, usable for tax class 4 only
        jahr(QStringLiteral("2009"));
        QVERIFY(!f->edFaktor->isVisible());
        jahr(QStringLiteral("2010"));
        // The factor field appears from 2010 but stays disabled unless the tax class is 4.
        QVERIFY(f->edFaktor->isVisible() && !f->edFaktor->isEnabled());
        tippe(f->edStKl, QStringLiteral("4"));
        QVERIFY(f->edFaktor->isEnabled());
    }

    // Choosing "keine SV" switches to private insurance. A child allowance above zero changes
    // "Kinderlos" to "1 Kind".
    void keineSVWaehltPrivatUndKinderfreibetraegeKinder() {
        setzeHaken(f->cbNoSV, true);
        QVERIFY(f->rbFrei->isChecked());
        QVERIFY(f->edKV->isEnabled());
        // Choosing statutory insurance again disables the private premium field.
        setzeHaken(f->rbGesetz, true);
        QVERIFY(!f->edKV->isEnabled());
        waehle(f->edKinderZahl, QStringLiteral("Kinderlos (PV erhöht)"));
        tippe(f->edKFB, QStringLiteral("0,5"));
        QCOMPARE(f->edKinderZahl->currentText(), QStringLiteral("1 Kind"));
    }

    // A double click on `Label22` reveals the employer's share of health insurance, 244,50 € for a
    // wage of 3.000. Unticking `cbAG` hides the whole employer block.
    void arbeitgeberblockUndDavonKV() {
        tippe(f->Eingabe, QStringLiteral("3000"));
        QVERIFY(!f->Ergebnis(Erg::showKVAG_Anteil)->isVisible());
        QTest::mouseDClick(f->Label22, Qt::LeftButton);
        QVERIFY(f->Ergebnis(Erg::showKVAG_Anteil)->isVisible());
        QCOMPARE(caption(f, Erg::showKVAG_Anteil), QStringLiteral("244,50 €"));
        setzeHaken(f->cbAG, false);
        QVERIFY(!f->plArbeitgeber->isVisible());
    }

    // A calculation the record cannot hold says so in one line, with no
    // amount left from before; a computable input brings the results back.
    void abgelehnteRechnung() {
        tippe(f->Eingabe, QStringLiteral("3000"));
        QCOMPARE(caption(f, Erg::showBrutto), QStringLiteral("3.000,00 €"));
        // 21474837 is refused and 21474836, one less, is accepted, which pins the limit. The field
        // still shows the refused amount, formatted.
        tippe(f->Eingabe, QStringLiteral("21474837"));
        QCOMPARE(f->Eingabe->text(), QStringLiteral("21.474.837,00"));
        QVERIFY(f->lbAbgelehnt->isVisible());
        QCOMPARE(f->lbAbgelehnt->text(),
                 QStringLiteral("Betrag zu groß für die Berechnung (Brutto-Monats-Lohn)"));
        // Every result caption must be empty, so no figure from the earlier 3.000 run is left
        // showing.
        for (std::size_t i = 0; i < kErgebnisse; ++i)
            QCOMPARE(caption(f, Erg(i)), QString());
        tippe(f->Eingabe, QStringLiteral("21474836"));
        QVERIFY(!f->lbAbgelehnt->isVisible());
        QCOMPARE(caption(f, Erg::showBrutto), QStringLiteral("21.474.836,00 €"));

        // while a spin field holds a text outside its range, and until it is left
        f->edKiSt->setFocus();
        f->edKiSt->selectAll();
        QTest::keyClicks(f->edKiSt, QStringLiteral("10000"));
        QCOMPARE(f->lbAbgelehnt->text(), QStringLiteral("KiSt-Satz von 8 bis 9 eingeben"));
        QCOMPARE(caption(f, Erg::showKiSt), QString());
        // Leaving the field clamps 10000 to the maximum of 9, and the calculation runs again.
        QTest::keyClick(f->edKiSt, Qt::Key_Tab);
        QCOMPARE(f->edKiSt->text(), QStringLiteral("9"));
        QVERIFY(!f->lbAbgelehnt->isVisible());
        QVERIFY(!caption(f, Erg::showKiSt).isEmpty());

        // a negative wage gives no made-up statement
        tippe(f->Eingabe, QStringLiteral("-3000"));
        QCOMPARE(f->lbAbgelehnt->text(),
                 QStringLiteral("Negative Beträge sind nicht möglich (Brutto-Monats-Lohn)"));
        QCOMPARE(caption(f, Erg::showRV), QString());
    }

    // A double click on the wage opens the statement as read-only text with focus on its close
    // button. Closing it returns focus to the wage field.
    void berichtUndZurueck() {
        tippe(f->edName, QStringLiteral("Muster"));
        tippe(f->Eingabe, QStringLiteral("3000"));
        QTest::mouseDClick(f->Eingabe, Qt::LeftButton);
        QVERIFY(f->BerichtSichtbar());
        QVERIFY(f->RichEdit1->isVisible() && f->RichEdit1->isReadOnly());
        QVERIFY(f->btnRTFzu->hasFocus());
        QCOMPARE(f->btnRTFzu->text(), QStringLiteral("Schließen"));
        // Lines are compared whole, including tabs and padding, so any change to the statement's
        // layout shows up here.
        const QStringList zeilen = f->RichEdit1->toPlainText().split(u'\n');
        QVERIFY(zeilen.contains(QStringLiteral("Brutto -> Netto - Berechnung")));
        QVERIFY(zeilen.contains(QStringLiteral("\tName:\tMuster")));
        QVERIFY(zeilen.contains(QStringLiteral("\tZeitraum:\tMärz 2024")));
        QVERIFY(zeilen.contains(QStringLiteral("\tBruttolohn\t\t\t  3.000,00 €")));
        QVERIFY(zeilen.contains(QStringLiteral("\t Renten-Versicherung\t    279,00 €")));
        QVERIFY(zeilen.contains(QStringLiteral("Arbeitgeber")));
        QTest::mouseClick(f->btnRTFzu, Qt::LeftButton);
        QVERIFY(!f->BerichtSichtbar());
        QVERIFY(f->Eingabe->hasFocus());
    }

    // Escape on the window closes it; `cleanup` deletes it afterwards.
    void escSchliesst() {
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // The main window's actions and start words open the window in the mode
    // with its heading, caption and help context; the window is fresh each
    // time.
    void oeffnerUndStartworte_data() {
        // Start words are matched without regard to case: "brutto", "Netto" and "NIEDRIG" each
        // select their mode.
        QTest::addColumn<QString>("startwort");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("art");
        QTest::newRow("BRUTTO") << "brutto" << 1 << "(Brutto => Netto)";
        QTest::newRow("NETTO") << "Netto" << 2 << "(Netto => Brutto)";
        QTest::newRow("NIEDRIG") << "NIEDRIG" << 3 << "(Niedriglohn-Jobs)";
    }
    // The window comes from the main window's start word and not from `oeffne`, so the test's own
    // window is removed first.
    void oeffnerUndStartworte() {
        QFETCH(QString, startwort);
        QFETCH(int, modus);
        QFETCH(QString, art);
        cleanup();
        TStartFensteroeffner o;
        o.Lohnabrechnung = ZeigeLohnabrechnung;
        TStartForm s(o);
        s.setStartParameter(startwort);
        QString titel, kopf, eingabe, beschriftung;
        int kontext = 0;
        // The timer fires after the main window has shown and the start word has opened the
        // payroll window. It records what the window shows and closes it with Escape. The locals
        // are captured by reference and read only after the wait below.
        QTimer::singleShot(200, this, [&] {
            TLohnabrechnung* l = LohnabrechnungFenster;
            QVERIFY(l);
            titel = l->windowTitle();
            kopf = l->plUeberschrift->LabelText();
            kontext = l->property("helpContext").toInt();
            eingabe = l->FrameLohnabrechnung1->Eingabe->text();
            beschriftung = l->FrameLohnabrechnung1->lbEingabe->text();
            QTest::keyClick(l, Qt::Key_Escape);
        });
        s.show();
        // Closing the payroll window opened by a start word ends the main window too; the macro
        // waits for that.
        QTRY_VERIFY(!s.isVisible()); // the program ends with the window
        QCOMPARE(titel, QStringLiteral("LSt-Service-Funktionen · Lohnabrechnung"));
        QCOMPARE(kopf, QStringLiteral("LSt-Service-Funktionen » Lohnabrechnung ") + art);
        // The help context is 6000 + 10 × mode, so 6010, 6020 or 6030.
        QCOMPARE(kontext, 6000 + 10 * modus);
        QCOMPARE(eingabe, QStringLiteral("0"));
        QCOMPARE(beschriftung, modus == 2 ? QStringLiteral("&Netto-Monats-Lohn")
                                          : QStringLiteral("&Brutto-Monats-Lohn"));
        // The global window pointer is null again once the window has closed.
        QVERIFY(!LohnabrechnungFenster);
    }

    // Closing writes the additional rate into "Standards" of Param24.ini,
    // found without regard to case; every other line stays. A new window
    // starts with 1,7 whatever the file says.
    void jahresparameterdatei() {
        // Before the window opens, the current folder is switched to a fresh one, so only the file
        // written here is inspected.
        cleanup();
        QTemporaryDir ordner;
        QVERIFY(QDir::setCurrent(ordner.path()));
        // CRLF lines, a comment, another key in [Standards] and the same key in another section.
        // Only `KVZusatz` under [Standards] may change.
        const QByteArray vorher = "; Jahreswerte\r\n[Standards]\r\nKVZusatz=1,1\r\nAnderes=x\r\n"
                                  "[Sonst]\r\nKVZusatz=9\r\n";
        {
            // The file is written in upper case; the window must find it as "Param24.ini" without
            // regard to case.
            QFile datei(ordner.filePath(QStringLiteral("PARAM24.INI")));
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(vorher);
        }
        // Two rounds: the first writes 2,5 and the second must still start at 1,7, not at the
        // file's value.
        for (const QString& getippt : {QStringLiteral("2,50"), QStringLiteral("1,75")}) {
            QString start;
            QTimer::singleShot(0, this, [&] {
                LohnabrechnungFenster->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(LohnabrechnungFenster));
                TFrameLohnabrechnung* fr = LohnabrechnungFenster->FrameLohnabrechnung1;
                start = fr->prozKVbes->text();
                tippe(fr->prozKVbes, getippt);
                LohnabrechnungFenster->acSchliessen->trigger();
            });
            // The timer's steps run while this call shows the window. `start` is read after the
            // call returns, once the window has closed.
            ZeigeLohnabrechnung(1, QStringLiteral("LSt-Service-Funktionen"), QIcon());
            QCOMPARE(start, QStringLiteral("1,7"));
        }
        // Exactly one file remains: the existing upper-case name was reused, and no second file or
        // leftover was created.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("PARAM24.INI")});
        QFile datei(ordner.filePath(QStringLiteral("PARAM24.INI")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // After both rounds the file equals the original with one value changed to 1,75. Line
        // ends, the comment and [Sonst] are unchanged.
        QCOMPARE(datei.readAll(), QByteArray(vorher).replace("KVZusatz=1,1", "KVZusatz=1,75"));
        QVERIFY(meldungen.isEmpty());
        QVERIFY(QDir::setCurrent(arbeitsordner.path()));
    }

    // With no existing file, closing creates "Param24.ini" with LF line ends and writes the typed
    // 2,50 as 2,5. Netto mode writes the same file.
    void jahresparameterNeuMitKomma() {
        cleanup();
        QTemporaryDir ordner;
        QVERIFY(QDir::setCurrent(ordner.path()));
        QTimer::singleShot(0, this, [&] {
            LohnabrechnungFenster->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(LohnabrechnungFenster));
            tippe(LohnabrechnungFenster->FrameLohnabrechnung1->prozKVbes, QStringLiteral("2,50"));
            QTest::keyClick(LohnabrechnungFenster, Qt::Key_Escape);
        });
        ZeigeLohnabrechnung(2, QStringLiteral("LSt-Service-Funktionen"), QIcon());
        QFile datei(ordner.filePath(QStringLiteral("Param24.ini")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), QByteArray("[Standards]\nKVZusatz=2,5\n"));
        QVERIFY(QDir::setCurrent(arbeitsordner.path()));
    }

    // A folder that cannot be written: the message comes after the window has
    // closed, and nothing else is lost.
    void jahresparameterOrdnerSchreibgeschuetzt() {
        cleanup();
        QTemporaryDir ordner;
        QVERIFY(QDir::setCurrent(ordner.path()));
        // Protected after `ordner`, so it is undone before the temporary folder is removed.
        SchreibgeschuetzterOrdner schutz(ordner.path());
        if (schutz.schreibbar()) QSKIP("this file system lets the test user write anywhere");
        bool offenBeiMeldung = true;
        // This handler records whether the window still existed when the message came, and
        // requires the message type to be an error.
        MeldungsAusgabeSetzen([&](MeldungsArt art, const QString& t) {
            offenBeiMeldung = LohnabrechnungFenster != nullptr;
            QCOMPARE(art, MeldungsArt::Fehler);
            meldungen << t;
        });
        QTimer::singleShot(0, this,
                           [&] { QTest::keyClick(LohnabrechnungFenster, Qt::Key_Escape); });
        ZeigeLohnabrechnung(1, QStringLiteral("LSt-Service-Funktionen"), QIcon());
        // The collecting handler is restored before any check, so a failing check does not leave
        // this test's handler in place for later tests.
        MeldungsAusgabeSetzen([this](MeldungsArt, const QString& t) { meldungen << t; });
        // Exactly one message is expected, it names the file, and the folder is still empty.
        QCOMPARE(meldungen.size(), 1);
        QVERIFY(!offenBeiMeldung);
        QVERIFY(meldungen[0].contains(QStringLiteral("Param24.ini")));
        QVERIFY(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir::setCurrent(arbeitsordner.path()));
    }
};

QTEST_MAIN(LohnFensterTest)
#include "LohnFensterTest.moc"
