#pragma once

class QLocale;
class QTranslator;

namespace tolve {

// Loads Qt's own translation for locale into translator; false when there
// is none.
bool loadToolkitTranslation(QTranslator& translator, const QLocale& locale);

// The language of Qt's own texts: the interface is Japanese, so the open
// dialog, message box buttons and the context menus of text boxes are too,
// whatever the desktop's locale, rather than English buttons under a
// Japanese question.
QLocale toolkitLocale();

// Loads the translation for toolkitLocale() and installs it for the whole
// program, once; false when it is not installed (Qt's texts then stay
// English).
bool installToolkitTranslation();

} // namespace tolve
