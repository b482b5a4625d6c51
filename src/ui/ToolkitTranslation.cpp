/*
 * Loads Qt's own Japanese texts from the Qt installation's translations folder into one
 * program-wide translator and installs it.
 */
#include "ui/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tolve {

bool loadToolkitTranslation(QTranslator& translator, const QLocale& locale)
{
    // Tries the more specific name first, for example qtbase_ja_JP before qtbase_ja.
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QLocale toolkitLocale()
{
    return QLocale(QLocale::Japanese, QLocale::Japan);
}

bool installToolkitTranslation()
{
    // Lives as long as the program: the application keeps only a pointer.
    static QTranslator translator;
    // A failed load leaves the translator empty, so a later call tries again.
    if (!translator.isEmpty())
        return true;
    if (!loadToolkitTranslation(translator, toolkitLocale()))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

} // namespace tolve
