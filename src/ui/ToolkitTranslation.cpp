#include "ui/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tolve {

bool loadToolkitTranslation(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void installToolkitTranslation()
{
    // Lives as long as the program: the application keeps only a pointer.
    static QTranslator translator;
    if (loadToolkitTranslation(translator, QLocale::system()))
        QCoreApplication::installTranslator(&translator);
}

} // namespace tolve
