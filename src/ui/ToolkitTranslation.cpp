#include "ui/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tolve {

bool LoadToolkitTranslation(QTranslator& translator, const QLocale& locale)
{
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InstallToolkitTranslation()
{
    // Lives as long as the program: the application keeps only a pointer.
    static QTranslator translator;
    if (LoadToolkitTranslation(translator, QLocale::system()))
        QCoreApplication::installTranslator(&translator);
}

} // namespace tolve
