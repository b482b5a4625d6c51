/*
 * Turns one row of a control table into a live Qt widget and converts the table's twips to pixels.
 * createControl has newWidget pick the widget class from the row's kind, then applies what the
 * kinds share: object name, accessible name, font, enabled state and visibility. The conversion
 * functions stand apart from it, because the caller sets the geometry afterwards.
 */
#include "ui/FormBuilder.h"

#include "base/Numbers.h"
#include "drawing/FontSubstitutes.h"
#include "ui/AccessKeyFocus.h"
#include "ui/SingleSelectionList.h"
#include "ui/SortedComboBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <limits>

namespace tolve {

namespace {

QWidget* newWidget(QWidget& parent, const ControlRow& entry)
{
    // Each kind has its own case and there is no default, so a compiler that checks enum switches
    // can point out a kind added later. A value outside the enum gets the bare QWidget at the end.
    switch (entry.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(entry.caption, &parent);
        button->setDefault(entry.isDefault);
        focusOnAccessKey(*button);
        return button;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(&parent);
        // Without this QLabel guesses the format, and a caption that looks like markup would be
        // drawn as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setText(entry.caption);
        label->setAlignment((entry.centered ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case ControlKind::LineEdit: {
        auto* edit = new QLineEdit(&parent);
        // Text boxes show stored text (paths, names, fonts), which must come
        // back as it went in; Qt would cut it at 32,767 characters.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setText(entry.caption);
        return edit;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(entry.caption, &parent);
        focusOnAccessKey(*box);
        return box;
    }
    case ControlKind::ListWidget:
        return new SingleSelectionList(&parent);
    case ControlKind::SortedComboBox:
        return new SortedComboBox(&parent);
    case ControlKind::ComboBox:
        return new QComboBox(&parent);
    case ControlKind::Picture:
    case ControlKind::Image: {
        auto* picture = new QLabel(&parent);
        // Pictures keep their size, top left, as the controls grow with the
        // dialog font.
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(entry.caption, &parent);
    case ControlKind::TreeView: {
        auto* tree = new QTreeView(&parent);
        tree->setHeaderHidden(true);
        return tree;
    }
    }
    return new QWidget(&parent);
}

} // namespace

QString controlObjectName(const QString& name, int index)
{
    if (index < 0)
        return name;
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

int twipsToPixels(double twips, double twipsPerPixel)
{
    // A scale of zero, below zero or NaN falls back to 15 twips per pixel, which is 96 pixels per
    // inch (1440 / 15). At that scale a width of 975 twips becomes 65 pixels.
    return roundToInt32(pixelsFromTwips(twips, twipsPerPixel > 0 ? twipsPerPixel : 15.0));
}

QRect twipsToPixels(const TwipsRect& rect, double twipsPerPixelX, double twipsPerPixelY)
{
    // Width and height are rounded by themselves, not taken from rounded edges, so controls of
    // equal width stay equal wherever they stand. The price is an edge that can be a pixel off: at
    // 15 twips per pixel, left 8 and width 8 give 1 and 1, ending at 2, though 16 twips alone
    // round to 1.
    return { twipsToPixels(rect.left, twipsPerPixelX), twipsToPixels(rect.top, twipsPerPixelY),
        twipsToPixels(rect.width, twipsPerPixelX), twipsToPixels(rect.height, twipsPerPixelY) };
}

QWidget* createControl(QWidget& parent, const ControlRow& entry, const QString& labelBefore)
{
    QWidget* widget = newWidget(parent, entry);
    widget->setObjectName(controlObjectName(entry.name, entry.index));
    const QString accessibleName = accessibleNameOf(entry, labelBefore);
    // An empty name is not set, which leaves Qt to supply its own, such as a label's text.
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    if (entry.font) {
        registerFontSubstitutes();
        // The row's font starts as the parent's, so an empty family or a size of 0 keeps what the
        // dialog uses. Bold has no such "unset" value and is written either way.
        QFont font = parent.font();
        if (!entry.font->family.isEmpty())
            font.setFamily(entry.font->family);
        if (entry.font->points > 0)
            font.setPointSizeF(entry.font->points);
        font.setBold(entry.font->bold);
        widget->setFont(font);
    }
    widget->setEnabled(entry.enabled);
    // A hidden row is still built, so a table keeps the form's every
    // control and its tab order; no data is kept in one.
    widget->setVisible(entry.visible);
    return widget;
}

QString accessibleNameOf(const ControlRow& entry, const QString& labelBefore)
{
    if (!entry.ownName.isEmpty())
        return entry.ownName;
    switch (entry.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
        return withoutAccessKeys(entry.caption);
    case ControlKind::LineEdit:
    case ControlKind::ListWidget:
    case ControlKind::SortedComboBox:
    case ControlKind::ComboBox:
    case ControlKind::TreeView:
        return withoutAccessKeys(labelBefore);
    case ControlKind::Label:
    case ControlKind::Picture:
    case ControlKind::Image:
    case ControlKind::GroupBox:
        return {};
    }
    return {};
}

QString withoutAccessKeys(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the mark and copies the character after it, so "Save && E&xit" becomes "Save &
        // Exit". An "&" at the very end has nothing to mark and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

} // namespace tolve
