#include "options/DirectoryChooserTable.h"

namespace tolve {

FormTable directoryChooserTable()
{
    using enum ControlKind;
    // The folder images belong to the tree, not to the layout.
    // Label1(0) is 180 twips wider than it was on Windows, up to the text
    // box: Linux's Japanese fonts draw its caption wider.
    return { "fmDirOpen", "ディレクトリ選択", { 0, 0, 7455, 3270 }, {
        makeControl(DirectoryChooserRole::FolderLabel, Label, "Label1", "選択ディレクトリ(&N)", { 120, 2400, 1635, 255 }, 0).indexed(0),
        makeControl(DirectoryChooserRole::FolderText, LineEdit, "Text1", "", { 1800, 2400, 3975, 270 }, 1),
        makeControl(DirectoryChooserRole::OkButton, PushButton, "Command2", "OK", { 5940, 2400, 1335, 340 }, 2).indexed(0).with(ControlFlag::Default),
        makeControl(DirectoryChooserRole::CancelButton, PushButton, "Command2", "ｷｬﾝｾﾙ", { 5940, 2835, 1335, 340 }, 3).indexed(1).with(ControlFlag::Cancel),
        makeControl(DirectoryChooserRole::DriveLabel, Label, "Label1", "ドライブ(&I)", { 120, 120, 1335, 255 }, 4).indexed(1),
        makeControl(DirectoryChooserRole::DriveList, ComboBox, "Drive1", "", { 1680, 120, 3375, 300 }, 5),
        // The drive label names the drive box; the tree below it is named
        // on its own.
        makeControl(DirectoryChooserRole::FolderTree, TreeView, "TreeView1", "", { 120, 480, 7215, 1815 }, 6)
            .named("ディレクトリ"),
    } };
}

} // namespace tolve
