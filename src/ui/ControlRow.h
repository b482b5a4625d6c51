#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tolve {

// A form transcribed as data: the dialog's caption and place, and one row per
// control. Places and sizes are twips (1/1440 inch); a control's place is
// relative to the dialog's client area. FormDialog builds the widgets from
// it and keeps the twips, so that rescaling works on the designed numbers and
// not on pixels that were already rounded once.

enum class ControlKind {
    PushButton, // QPushButton
    Label, // QLabel; its "&" key moves the focus to the next control in tab order
    LineEdit, // QLineEdit
    CheckBox, // QCheckBox, value 0 or 1
    ListWidget, // QListWidget, single selection, not sorted
    SortedComboBox, // SortedComboBox: a QComboBox without free text that keeps its entries sorted
    Picture, // QLabel showing a pixmap, a picture box
    Image, // QLabel showing a pixmap, an image control
    GroupBox, // QGroupBox, the caption as its title
    ComboBox, // QComboBox without free text, filled by its dialog (the mounted file systems)
    TreeView, // QTreeView, showing the model its dialog sets
};

// What a row is to its dialog: a value of the dialog's own role enum
// (MenuRole::ChooseFile). The enum's type is part of the role, so a role of
// one form never finds a row of another, and a member binds to its row
// wherever the row stands in the table.
class ControlRole final {
public:
    // No role: a row built without one, which nothing can bind to.
    ControlRole() = default;
    template<class Role>
        requires std::is_enum_v<Role>
    ControlRole(Role role) // NOLINT(google-explicit-constructor): a table names its rows by the enum
        : m_form(typeid(Role))
        , m_value(static_cast<long long>(role))
    {
    }

    bool isSet() const { return m_form != typeid(void); }
    // The enum's name as the compiler spells it and the value, for messages.
    const char* formName() const { return m_form.name(); }
    long long value() const { return m_value; }

    friend bool operator==(const ControlRole&, const ControlRole&) = default;

private:
    std::type_index m_form = typeid(void);
    long long m_value = 0;
};

struct FontChoice final {
    QString family;
    double points = 0;
    bool bold = false;
};

struct TwipsRect final {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

namespace ControlFlag {
inline constexpr unsigned Default = 1;
inline constexpr unsigned Cancel = 2;
inline constexpr unsigned Hidden = 4;
inline constexpr unsigned Disabled = 8;
inline constexpr unsigned AutoSize = 16;
inline constexpr unsigned Centered = 32;
}

struct ControlRow final {
    ControlRole role;
    ControlKind kind = ControlKind::Label;
    QString name;
    // The index within an indexed group ("Command1(0)"), or -1 for a control
    // that stands alone.
    int index = -1;
    QString caption;
    TwipsRect place;
    // Lower numbers come first; -1 for controls outside the tab order.
    int tabIndex = -1;
    bool isDefault = false; // pressed by Enter
    bool isCancel = false; // pressed by Esc
    bool visible = true;
    bool enabled = true;
    // A picture box that takes the size of its picture.
    bool autoSize = false;
    // Labels: centred text instead of left-aligned.
    bool centered = false;
    std::optional<FontChoice> font;
    // What a screen reader calls a control that the label before it does
    // not name alone (a second box beside the one the label is for); empty
    // for the name its kind gives.
    QString ownName;

    // Modifiers for writing a table as a list of rows:
    //     makeControl(ChooserRole::Ok, ControlKind::PushButton, "Command1", "OK", { 2640, 3120, 975, 375 }, 2)
    //         .indexed(0).with(ControlFlag::Default)
    ControlRow indexed(int value) &&
    {
        index = value;
        return std::move(*this);
    }
    ControlRow with(unsigned flags) &&;
    ControlRow named(QString value) &&
    {
        ownName = std::move(value);
        return std::move(*this);
    }
    ControlRow withFont(FontChoice value) &&
    {
        font = std::move(value);
        return std::move(*this);
    }
};

// One row of a control table; tabIndex -1 keeps it out of the tab order.
inline ControlRow makeControl(
    ControlRole role, ControlKind kind, QString name, QString caption, TwipsRect place, int tabIndex = -1)
{
    ControlRow entry;
    entry.role = role;
    entry.kind = kind;
    entry.name = std::move(name);
    entry.caption = std::move(caption);
    entry.place = place;
    entry.tabIndex = tabIndex;
    return entry;
}

inline ControlRow ControlRow::with(unsigned flags) &&
{
    isDefault = isDefault || (flags & ControlFlag::Default);
    isCancel = isCancel || (flags & ControlFlag::Cancel);
    visible = visible && !(flags & ControlFlag::Hidden);
    enabled = enabled && !(flags & ControlFlag::Disabled);
    autoSize = autoSize || (flags & ControlFlag::AutoSize);
    centered = centered || (flags & ControlFlag::Centered);
    return std::move(*this);
}

struct FormTable final {
    QString name;
    QString caption;
    // left and top: where the window's frame goes on the screen; width and
    // height: its client area, which the controls are laid out in.
    TwipsRect place;
    std::vector<ControlRow> controls;
};

} // namespace tolve
