#pragma once
// The application object: its title and icon, Qt's own texts in Hungarian, the
// one place where an error escaping an event handler is caught and reported, and
// the refresh of the regional formats when the platform announces a change.

#include <QApplication>

#include "ApplicationTitle.h"  // also the window class the desktop groups the program's windows by
#include "ProjectVersion.h"

namespace kelbrin {

// The desktop entry (and icon name) the desktop matches the running program to.
inline constexpr char kDesktopFileName[] = KELBRIN_APP_ID;

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;
};

}  // namespace kelbrin
