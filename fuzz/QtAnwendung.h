#pragma once
// One headless Qt application for the fuzz targets that need widgets.

#include <QApplication>
#include <cstdlib>

namespace brenvik::fuzz {

inline QApplication& qtAnwendung() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace brenvik::fuzz
