/*
 * Words the messages about a list file that was not read, is not overwritten or has changed
 * meanwhile. Each text holds a %1 that takes the path with native separators.
 */
#include "storylist/StoryListMessages.h"

#include "storylist/StoryListFile.h"
#include "ui/MessageBox.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

namespace tolve {

namespace {

void showListMessage(QWidget* owner, const QString& text, const QString& listPath)
{
    showMessageBox(owner, text.arg(QDir::toNativeSeparators(listPath)), { .icon = MessageIcon::Exclamation },
        programTitle());
}

} // namespace

void reportUnreadStoryListWhenShown(QWidget& dialog, const StoryListLoad& load, const QString& listPath)
{
    if (load.readable)
        return;
    const QString text = load.tooLarge ? QStringLiteral("リストファイルが大きすぎるため読み込めません。\n%1")
                                       : QStringLiteral("リストファイルを読み込めません。\n%1");
    // The zero timer fires once the event loop runs, so a dialog's constructor can call this
    // before exec(). Text and path are captured by value because load may be gone by then, and
    // with the dialog as context the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, text, listPath] { showListMessage(&dialog, text, listPath); });
}

void reportListNotOverwritten(QWidget& owner, const QString& listPath)
{
    showListMessage(&owner,
        QStringLiteral("リストファイルを読み込めなかったため、上書きしません。\n%1\n"
                       "変更を捨てて閉じるには、ウィンドウの閉じるボタンを使ってください。"),
        listPath);
}

bool askToOverwriteChangedList(QWidget& owner, const QString& listPath)
{
    const QString text = QStringLiteral("リストファイルは、編集を始めた後にほかで変更されています。\n%1\n"
                                        "その変更を上書きしますか？\n"
                                        "「いいえ」のときはファイルをそのままにし、もう一度「閉じる」を押すと保存せずに閉じます。")
                             .arg(QDir::toNativeSeparators(listPath));
    // Any answer other than Yes counts as keeping the file.
    return showMessageBox(&owner, text, { MessageButtons::YesNo, MessageIcon::Question, true }, programTitle())
        == MessageAnswer::Yes;
}

} // namespace tolve
