#pragma once

class QLocale;
class QTranslator;

namespace tolve {

// Qt's own dialogs and buttons (the open-file dialog, message box buttons)
// speak the desktop's language, as the system dialogs did. Loads Qt's
// translation for locale into translator; false when there is none, and the
// dialogs stay in English.
bool loadToolkitTranslation(QTranslator& translator, const QLocale& locale);

// Loads the translation for the desktop's locale and installs it for the
// whole program.
void installToolkitTranslation();

} // namespace tolve
