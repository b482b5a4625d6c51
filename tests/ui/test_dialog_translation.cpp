/*
 * Checks that Qt's own dialog texts come out in Japanese, first through the loader alone and then
 * through an installed translation. The second test opens a real story dialog, copies its texts
 * out from inside a callback while it is modal, and compares them once the dialog has closed.
 */
#include "DialogTestSupport.h"
#include "ui/MessageBox.h"
#include "ui/StoryOpenDialog.h"
#include "ui/ToolkitTranslation.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

namespace tolve {

TEST(DialogTranslation, QtsTranslationsLoadForJapaneseOnly)
{
    QTranslator japanese;
    ASSERT_TRUE(loadToolkitTranslation(japanese, QLocale(QLocale::Japanese, QLocale::Japan)));
    EXPECT_NE(japanese.translate("QFileDialog", "Open"), QStringLiteral("Open"));
    QTranslator none;
    EXPECT_FALSE(loadToolkitTranslation(none, QLocale(QLocale::C)));
}

// Under a C or English locale, Qt's own texts are still Japanese: the open
// dialog's title and buttons, and the answers of a message box.
TEST(DialogTranslation, QtsOwnTextsAreJapaneseWhateverTheLocale)
{
    // The default locale is set before installing, so an English default is in force when the
    // translation is chosen.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(installToolkitTranslation());
    EXPECT_TRUE(installToolkitTranslation()) << "installing twice";
    QTranslator japanese;
    ASSERT_TRUE(loadToolkitTranslation(japanese, toolkitLocale()));
    const QTemporaryDir folder;
    QWidget owner;
    QString title;
    QString cancel;
    whenModal([&](QWidget& modal) {
        auto* files = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(files, nullptr);
        title = files->windowTitle();
        // If the box or its button is not found, cancel stays empty and the isEmpty check below
        // fails.
        if (auto* box = files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
            if (QPushButton* button = box->button(QDialogButtonBox::Cancel))
                cancel = button->text();
        // Closes the dialog so that storyOpenDialog can return.
        files->reject();
    });
    (void)storyOpenDialog(owner, folder.path());
    EXPECT_EQ(title, japanese.translate("QFileDialog", "Open"));
    EXPECT_FALSE(cancel.isEmpty());
    // Searches within the text because a button's text may carry a mnemonic, as in "&Cancel",
    // which a plain comparison would miss.
    EXPECT_EQ(cancel.indexOf(QStringLiteral("Cancel")), -1) << cancel.toStdString();

    QMessageBox box(QMessageBox::Question, QStringLiteral("TOLVE"), QStringLiteral("?"),
        QMessageBox::Yes | QMessageBox::No, &owner);
    const QString yes = box.button(QMessageBox::Yes)->text();
    EXPECT_FALSE(yes.isEmpty());
    EXPECT_EQ(yes.indexOf(QStringLiteral("Yes")), -1) << yes.toStdString();
}

} // namespace tolve
