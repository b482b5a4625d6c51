/*
 * Describes the options form as data: its name, caption and size, then one row for each control
 * with its role, kind, name, caption and rectangle. The dialog hands this table to its base class
 * and then asks for each control by role and widget type, so a row's role and kind must agree with
 * the member that OptionsDialog declares for it.
 */
#include "options/OptionsDialogTable.h"

namespace tolve {

// Rectangles are left, top, width and height in twips, 1440 to the inch: at 96 dots per inch the
// 6000 by 3600 form is 400 by 240 pixels. Rows that share a name are told apart by indexed():
// Label2 has 0 to 3 and Command1 has 0 and 1, not always in row order. The character after & in a
// caption is its access key, and no two rows use the same one.
FormTable optionsDialogTable()
{
    using enum ControlKind;
    // The open-file component has no place on the form; the start-file
    // browse button calls the shared story open dialog instead.
    return { "fmOption", "環境設定", { 0, 0, 6000, 3600 }, {
        makeControl(OptionsRole::DataDirectoryLabel, Label, "Label1", "ﾃﾞｰﾀﾃﾞﾌｫﾙﾄﾃﾞｨﾚｸﾄﾘ(&D)", { 240, 240, 1815, 255 }, 0),
        makeControl(OptionsRole::DataDirectoryText, LineEdit, "Text1", "", { 2160, 240, 2535, 285 }, 1),
        makeControl(OptionsRole::DataDirectoryBrowse, PushButton, "Command2", "参照(&1)", { 4800, 240, 975, 345 }, 2),
        makeControl(OptionsRole::StartFileLabel, Label, "Label2", "初期ﾃﾞｰﾀﾌｧｲﾙ名(&I)", { 240, 720, 1815, 255 }, 3).indexed(3),
        makeControl(OptionsRole::StartFileText, LineEdit, "Text2", "", { 2160, 720, 2535, 285 }, 4),
        makeControl(OptionsRole::StartFileBrowse, PushButton, "Command3", "参照(&2)", { 4800, 720, 975, 345 }, 5),
        makeControl(OptionsRole::StartFromMenuCheck, CheckBox, "Check3", "ﾒｲﾝﾒﾆｭｰから起動(&S)", { 240, 1080, 1935, 255 }, 6),
        makeControl(OptionsRole::FontLabel, Label, "Label2", "基本フォント(&F)", { 240, 1560, 1815, 255 }, 7).indexed(2),
        makeControl(OptionsRole::FontList, SortedComboBox, "Combo1", "", { 2160, 1560, 1815, 300 }, 8),
        // The label names the font box; the size beside it is a box of its own.
        makeControl(OptionsRole::FontSizeText, LineEdit, "Text5", "", { 4080, 1560, 615, 285 }, 9)
            .named("基本フォントのサイズ"),
        makeControl(OptionsRole::FrameWidthLabel, Label, "Label2", "表示幅(&W)", { 240, 2040, 975, 255 }, 10).indexed(0),
        makeControl(OptionsRole::FrameWidthText, LineEdit, "Text3", "", { 1440, 2040, 615, 285 }, 11),
        makeControl(OptionsRole::CenterCheck, CheckBox, "Check1", "中央に表示(&C)", { 2760, 2040, 1935, 255 }, 12),
        makeControl(OptionsRole::FrameHeightLabel, Label, "Label2", "表示高さ(&H)", { 240, 2400, 1095, 255 }, 13).indexed(1),
        makeControl(OptionsRole::FrameHeightText, LineEdit, "Text4", "", { 1440, 2400, 615, 285 }, 14),
        makeControl(OptionsRole::Color256Check, CheckBox, "Check2", "256色表示(&L)", { 2760, 2400, 1935, 255 }, 15),
        makeControl(OptionsRole::OkButton, PushButton, "Command1", "OK", { 3720, 3000, 975, 375 }, 16).indexed(0).with(ControlFlag::Default),
        makeControl(OptionsRole::CancelButton, PushButton, "Command1", "ｷｬﾝｾﾙ", { 4800, 3000, 975, 375 }, 17).indexed(1).with(ControlFlag::Cancel),
        makeControl(OptionsRole::PageSoundCheck, CheckBox, "Check4", "次ﾍﾟｰｼﾞ時、音を出す(&B)", { 240, 2880, 2295, 255 }, 18),
    } };
}

} // namespace tolve
