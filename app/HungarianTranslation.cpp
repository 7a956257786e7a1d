/*
 * Loads the catalogue from Qt's own translations directory and reports failure to the caller.
 */
#include "HungarianTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kelbrin {

bool InstallHungarianTranslation(QCoreApplication& application) {
  // installTranslator takes no ownership; the parent keeps the translator alive.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace kelbrin
