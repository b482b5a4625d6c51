#include "storylist/StoryListMessages.h"

#include "base/ViewerState.h"
#include "ui/MessageBox.h"
#include "storylist/StoryListFile.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

namespace {

void ShowListMessage(QWidget* owner, const QString& text)
{
    ShowMessageBox(owner, text.arg(QDir::toNativeSeparators(TheViewerState().ListPath)), { .icon = MessageIcon::Exclamation },
        ProgramTitle());
}

} // namespace

void ReportUnreadStoryListWhenShown(QWidget& dialog, const StoryListLoad& load)
{
    if (load.Readable)
        return;
    const QString text = load.TooLarge ? QStringLiteral("リストファイルが大きすぎるため読み込めません。\n%1")
                                       : QStringLiteral("リストファイルを読み込めません。\n%1");
    QTimer::singleShot(0, &dialog, [&dialog, text] { ShowListMessage(&dialog, text); });
}

void ReportListNotOverwritten(QWidget& owner)
{
    ShowListMessage(&owner,
        QStringLiteral("リストファイルを読み込めなかったため、上書きしません。\n%1\n"
                       "変更を捨てて閉じるには、ウィンドウの閉じるボタンを使ってください。"));
}
