/*
 * Checks that loadToolkitTranslation fills a translator for Japanese, so that a text of Qt's file
 * dialog changes, and returns false for the C locale, which has no translation.
 */
#include "ui/ToolkitTranslation.h"

#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

namespace tolve {

TEST(DialogTranslation, QtsOwnDialogsFollowTheDesktopLanguage)
{
    QTranslator japanese;
    ASSERT_TRUE(loadToolkitTranslation(japanese, QLocale(QLocale::Japanese, QLocale::Japan)));
    const QString open = japanese.translate("QFileDialog", "Open");
    EXPECT_FALSE(open.isEmpty());
    EXPECT_NE(open, QStringLiteral("Open"));

    QTranslator none;
    EXPECT_FALSE(loadToolkitTranslation(none, QLocale(QLocale::C)));
}

} // namespace tolve
