/*
 * Maps each reason a save can fail for to one Japanese sentence for the user, with no state and no
 * file access.
 */
#include "base/SaveResult.h"

namespace tolve {

QString saveFailureText(SaveFailure failure)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when SaveFailure gains one.
    switch (failure) {
    case SaveFailure::None:
        // Success has no sentence: the result is a null string, so test the failure first.
        return {};
    case SaveFailure::NoPath:
        return QStringLiteral("保存先のファイル名がありません。");
    case SaveFailure::NotAFile:
        return QStringLiteral("保存先にあるのはファイルではありません（フォルダーか装置です）。");
    case SaveFailure::DanglingLink:
        return QStringLiteral("保存先はリンクですが、その指す先がありません。");
    case SaveFailure::ReadOnly:
        return QStringLiteral("ファイルが読み取り専用になっています。");
    case SaveFailure::NotReadWhole:
        return QStringLiteral("今のファイルを読み込めなかったので、上書きしませんでした。");
    case SaveFailure::TooLarge:
        return QStringLiteral("保存する内容が大きすぎて、保存しても読み込めなくなるため、保存しませんでした。");
    case SaveFailure::NoFolder:
        return QStringLiteral("保存先のフォルダーがありません。");
    case SaveFailure::FolderNotWritable:
        return QStringLiteral("保存先のフォルダーに書き込めません。");
    case SaveFailure::CreateFailed:
        return QStringLiteral("保存先のフォルダーにファイルを作れませんでした。");
    case SaveFailure::NoRoom:
        return QStringLiteral("ディスクに空きがありません。");
    case SaveFailure::WriteFailed:
        return QStringLiteral("ファイルに書き込めませんでした。");
    case SaveFailure::SyncFailed:
        return QStringLiteral("書き込んだ内容をディスクに記録できませんでした。");
    case SaveFailure::CloseFailed:
        return QStringLiteral("書き込んだファイルを閉じられませんでした。");
    case SaveFailure::RenameFailed:
        return QStringLiteral("新しいファイルを古いファイルと入れ替えられませんでした。");
    case SaveFailure::FolderNotSynced:
        // Unlike the other sentences, this one tells the user that the new file is already in
        // place.
        return QStringLiteral("新しいファイルは置きましたが、ディスクに記録されたことを確かめられませんでした。");
    }
    // Reached only by a value that matches no case.
    return {};
}

} // namespace tolve
