#pragma once
// Qt's own texts (standard buttons, the edit boxes' context menu) in Hungarian,
// the language of the window, whatever the user's locale.

class QCoreApplication;

namespace kelbrin {

// Installs Qt's Hungarian catalogue on `application`; false when it is not
// installed on this system, and then Qt's texts stay in English.
bool InstallHungarianTranslation(QCoreApplication& application);

}  // namespace kelbrin
