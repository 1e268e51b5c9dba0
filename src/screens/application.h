#pragma once

#include <QApplication>

#include <memory>

namespace screens {

// The application object on the desktop's display. Where no display can be
// opened, Qt would abort with a core dump after advice to reinstall; this
// prints one line saying so instead and exits with status 1. What Qt says
// while a display does open is passed on as it would have been.
std::unique_ptr<QApplication> openDisplay(int &argc, char **argv);

} // namespace screens
