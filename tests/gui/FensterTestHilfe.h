#pragma once
// Scratch installations for the window tests and answering the dialogs a
// window opens, as a user would.

#include "Global_Var.h"
#include "ImageForm.h"
#include "KLogger.h"
#include "TestSystem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace brenvik::test {

// <tmp>/A/B/Prog/x is the program, <tmp>/A/Kelvanta.Ini the main settings
// file, <tmp>/A/Programm and <tmp>/A/Daten the roots.
class Einrichtung {
public:
    explicit Einrichtung(const QByteArray& standards = {}, const QByteArray& mehr = {}) {
        basis = tmp.path() + QStringLiteral("/A");
        programmRoot = basis + QStringLiteral("/Programm");
        datenRoot = basis + QStringLiteral("/Daten");
        QDir().mkpath(programmRoot);
        QDir().mkpath(datenRoot);
        QDir().mkpath(basis + QStringLiteral("/B/Prog"));
        auto s = std::make_unique<TestSystem>();
        sys = s.get();
        sys->programm = basis + QStringLiteral("/B/Prog/x");
        schreibe(sys->programm, "programm");
        schreibe(basis + QStringLiteral("/Kelvanta.Ini"),
                 "[Ordner]\nProgrammRoot=" + programmRoot.toUtf8() + "\nDatenRoot=" +
                     datenRoot.toUtf8() + "\n[Standards]\n" + standards + "\n" + mehr);
        SystemSetzen(std::move(s));
        TLogger::Instance();
        TGlobalData::Instance();
    }
    ~Einrichtung() {
        TImageForm::ReleaseInstance();
        TGlobalData::ReleaseInstance();
        TLogger::ReleaseInstance();
        SystemSetzen(nullptr);
        QDir::setCurrent(QDir::tempPath());
    }
    Einrichtung(const Einrichtung&) = delete;
    Einrichtung& operator=(const Einrichtung&) = delete;

    static void schreibe(const QString& pfad, const QByteArray& inhalt) {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
    }
    static QByteArray lies(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The log lines that contain `text`.
    static QStringList logZeilen(const QString& text) {
        QStringList r;
        for (const std::string& z : TLogger::Instance().LogList())
            if (QString::fromStdString(z).contains(text)) r << QString::fromStdString(z);
        return r;
    }

    QTemporaryDir tmp;
    QString basis, programmRoot, datenRoot;
    TestSystem* sys = nullptr;
};

// Calls `handeln` once a modal window of type T is up (checked every 50 ms
// for `frist` ms), as a user reacts to a dialog. `gesehen` tells whether it
// came.
template <class T>
void beiDialog(std::function<void(T*)> handeln, bool* gesehen = nullptr, int frist = 10000) {
    auto* takt = new QTimer(qApp);
    auto verstrichen = std::make_shared<int>(0);
    if (gesehen) *gesehen = false;
    QObject::connect(takt, &QTimer::timeout, qApp, [=] {
        *verstrichen += 50;
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()); d && d->isVisible()) {
            takt->stop();
            takt->deleteLater();
            if (gesehen) *gesehen = true;
            handeln(d);
        } else if (*verstrichen > frist) {
            takt->stop();
            takt->deleteLater();
        }
    });
    takt->start(50);
}

} // namespace brenvik::test
