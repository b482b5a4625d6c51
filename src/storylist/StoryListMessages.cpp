#include "storylist/StoryListMessages.h"

#include "storylist/StoryListFile.h"
#include "ui/MessageBox.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

namespace tolve {

namespace {

void ShowListMessage(QWidget* owner, const QString& text, const QString& listPath)
{
    ShowMessageBox(owner, text.arg(QDir::toNativeSeparators(listPath)), { .icon = MessageIcon::Exclamation },
        ProgramTitle());
}

} // namespace

void ReportUnreadStoryListWhenShown(QWidget& dialog, const StoryListLoad& load, const QString& listPath)
{
    if (load.Readable)
        return;
    const QString text = load.TooLarge ? QStringLiteral("リストファイルが大きすぎるため読み込めません。\n%1")
                                       : QStringLiteral("リストファイルを読み込めません。\n%1");
    QTimer::singleShot(0, &dialog, [&dialog, text, listPath] { ShowListMessage(&dialog, text, listPath); });
}

void ReportListNotOverwritten(QWidget& owner, const QString& listPath)
{
    ShowListMessage(&owner,
        QStringLiteral("リストファイルを読み込めなかったため、上書きしません。\n%1\n"
                       "変更を捨てて閉じるには、ウィンドウの閉じるボタンを使ってください。"),
        listPath);
}

bool AskToOverwriteChangedList(QWidget& owner, const QString& listPath)
{
    const QString text = QStringLiteral("リストファイルは、編集を始めた後にほかで変更されています。\n%1\n"
                                        "その変更を上書きしますか？\n"
                                        "「いいえ」のときはファイルをそのままにし、もう一度「閉じる」を押すと保存せずに閉じます。")
                             .arg(QDir::toNativeSeparators(listPath));
    return ShowMessageBox(&owner, text, { MessageButtons::YesNo, MessageIcon::Question, true }, ProgramTitle())
        == MessageAnswer::Yes;
}

} // namespace tolve
