/*
 * Builds a modal, fixed-size dialog from a FormTable and handles its keys, closing and first
 * focus. The constructor checks the roles, creates the widgets in tab order and then places them;
 * derived classes reach a widget through the role of its row. The vectors m_widgets and m_taken
 * run parallel to the table's rows, while m_tabOrder holds row numbers in the order Tab visits
 * them, so a position in it must be turned into a row before the others are indexed. Enter and Esc
 * end in a click on a button, so the button's handler decides what happens.
 */
#include "ui/FormDialog.h"

#include "ui/FixedDialogFrame.h"
#include "ui/FormBuilder.h"
#include "ui/PlaceNearOwner.h"
#include "ui/ScaleFormToFont.h"
#include "base/Screen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <utility>

namespace tolve {

namespace {

bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::Picture && kind != ControlKind::Image
        && kind != ControlKind::GroupBox;
}

// Kinds whose height follows their font rather than the table: a Qt line
// edit or drop-down shorter than its font needs would cut its text.
bool heightFollowsFont(ControlKind kind)
{
    return kind == ControlKind::LineEdit || kind == ControlKind::SortedComboBox || kind == ControlKind::ComboBox;
}

} // namespace

FormDialog::FormDialog(QWidget& owner, FormTable form, const Screen& screen)
    : FormDialog(&owner, std::move(form), screen)
{
    // Scaling comes before placing, so that a change of size is over when the position is chosen.
    // That position replaces the one applyGeometry took from the table.
    scaleFormToFont(*this);
    placeNearOwner(*this, owner);
}

FormDialog::FormDialog(FormTable form, const Screen& screen)
    : FormDialog(nullptr, std::move(form), screen)
{
}

FormDialog::FormDialog(QWidget* owner, FormTable form, const Screen& screen)
    : QDialog(owner)
    , m_screen(screen)
    , m_form(std::move(form))
{
    setObjectName(m_form.name);
    setWindowTitle(m_form.caption);
    setWindowFlags(FixedDialogFrame);
    setSizeGripEnabled(false);
    setModal(true);
    // The order matters: roles are checked before a widget exists, and applyGeometry needs the
    // widgets, with their fonts set, that buildControls creates.
    requireDistinctRoles();
    buildControls();
    applyGeometry();
}

void FormDialog::buildControls()
{
    const std::vector<ControlRow>& rows = m_form.controls;
    m_tabOrder.resize(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        m_tabOrder[row] = row;
    // Rows outside the tab order count as INT_MAX and go last; the stable sort keeps rows of equal
    // index in table order. Tab indices 2, -1, 0 give the row order 2, 0, 1.
    std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(), [&rows](std::size_t a, std::size_t b) {
        const int left = rows[a].tabIndex < 0 ? INT_MAX : rows[a].tabIndex;
        const int right = rows[b].tabIndex < 0 ? INT_MAX : rows[b].tabIndex;
        return left < right;
    });

    // Creating the widgets in tab order makes Qt's focus chain the table's.
    m_widgets.assign(rows.size(), nullptr);
    m_taken.assign(rows.size(), false);
    // A control is named by the last label before it in tab order, or by the form's caption until
    // a label has come. A label outside the tab order names nothing.
    QString labelBefore = m_form.caption;
    for (std::size_t row : m_tabOrder) {
        m_widgets[row] = createControl(*this, rows[row], labelBefore);
        if (rows[row].kind == ControlKind::Label && rows[row].tabIndex >= 0)
            labelBefore = rows[row].caption;
    }

    if (std::none_of(rows.begin(), rows.end(), [](const ControlRow& entry) { return entry.isDefault; }))
        leaveWithoutDefaultButton();

    for (std::size_t position = 0; position < m_tabOrder.size(); ++position) {
        const std::size_t row = m_tabOrder[position];
        if (rows[row].kind != ControlKind::Label)
            continue;
        auto* label = static_cast<QLabel*>(m_widgets[row]);
        // The buddy is the next control that can take the focus, whatever labels or pictures lie
        // between. Since rows outside the tab order sort last, one with a negative index here
        // means that no later one qualifies either. QLabel would then draw its "&" as text, so the
        // marks are taken out.
        const auto next = std::find_if(m_tabOrder.begin() + static_cast<std::ptrdiff_t>(position) + 1,
            m_tabOrder.end(), [&rows](std::size_t other) { return takesFocus(rows[other].kind); });
        if (next != m_tabOrder.end() && rows[*next].tabIndex >= 0)
            label->setBuddy(m_widgets[*next]);
        else
            label->setText(withoutAccessKeys(rows[row].caption));
    }
}

void FormDialog::leaveWithoutDefaultButton()
{
    // Qt makes the first auto-default button of a dialog without a default
    // the default when the dialog shows, and draws it so, though Enter does
    // not press it here. With no auto-default button there is none to pick;
    // Enter on a focused button still presses it (keyPressEvent).
    for (std::size_t row = 0; row < m_widgets.size(); ++row) {
        if (auto* button = qobject_cast<QPushButton*>(m_widgets[row]))
            button->setAutoDefault(false);
    }
}

void FormDialog::applyGeometry()
{
    const double twipsPerPixelX = m_screen.twipsPerPixelX();
    const double twipsPerPixelY = m_screen.twipsPerPixelY();
    const QRect place = twipsToPixels(m_form.place, twipsPerPixelX, twipsPerPixelY);
    // A table place of no size still gives a client area of one pixel each way.
    setFixedSize(std::max(place.width(), 1), std::max(place.height(), 1));
    move(place.topLeft());
    for (std::size_t row = 0; row < m_widgets.size(); ++row) {
        const ControlRow& entry = m_form.controls[row];
        QRect rect = twipsToPixels(entry.place, twipsPerPixelX, twipsPerPixelY);
        // The table's height is a lower bound here: a designed 19 pixels grows to 24 if the font
        // needs 24, and a designed 30 stays.
        if (heightFollowsFont(entry.kind))
            rect.setHeight(std::max(rect.height(), m_widgets[row]->minimumSizeHint().height()));
        m_widgets[row]->setGeometry(rect);
    }
}

void FormDialog::connectClick(QWidget* widget, std::function<void()> handler)
{
    // Check boxes report toggled, so the handler also runs when code changes the state, but not
    // when it sets the state already there. The return keeps a check box, itself a
    // QAbstractButton, from being connected a second time below. A widget that is no button is
    // left unconnected.
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        connect(check, &QCheckBox::toggled, this, [handler = std::move(handler)](bool) { handler(); });
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)](bool) { handler(); });
}

std::optional<std::size_t> FormDialog::rowOf(const ControlRole& role) const
{
    // Rows without a role compare equal to an unset role, so isSet keeps such a lookup from
    // finding the first of them.
    const auto row = std::find_if(m_form.controls.begin(), m_form.controls.end(),
        [&role](const ControlRow& entry) { return role.isSet() && entry.role == role; });
    if (row == m_form.controls.end())
        return std::nullopt;
    return std::size_t(row - m_form.controls.begin());
}

QWidget* FormDialog::widgetFor(const ControlRole& role) const
{
    const std::optional<std::size_t> row = rowOf(role);
    return row ? m_widgets[*row] : nullptr;
}

QWidget* FormDialog::take(const ControlRole& role) const
{
    const std::optional<std::size_t> row = rowOf(role);
    if (!row)
        return nullptr;
    // Marks the row as bound, so that untakenRows lists just the rows nobody asked for; widgetFor
    // looks a widget up without marking it.
    m_taken[*row] = true;
    return m_widgets[*row];
}

QStringList FormDialog::untakenRows() const
{
    QStringList untaken;
    for (std::size_t row = 0; row < m_widgets.size(); ++row) {
        if (!m_taken[row])
            untaken << m_widgets[row]->objectName();
    }
    return untaken;
}

void FormDialog::mismatchedControl(const ControlRole& role) const
{
    const QWidget* widget = widgetFor(role);
    // qFatal ends the program, so a caller does not get control back with a widget of the wrong
    // type.
    qFatal("form %s: role %s %lld is %s, not the control its class expects", qPrintable(m_form.name),
        role.formName(), role.value(), widget ? qPrintable(widget->objectName()) : "in no row");
}

void FormDialog::requireDistinctRoles() const
{
    // Two rows of one role would leave the second unreachable: the table was
    // written wrong.
    for (auto row = m_form.controls.begin(); row != m_form.controls.end(); ++row) {
        // Each row is compared with those after it, which covers every pair once. Rows without a
        // role may repeat.
        if (row->role.isSet() && std::any_of(std::next(row), m_form.controls.end(),
                [&row](const ControlRow& other) { return other.role == row->role; }))
            qFatal("form %s: role %s %lld is named by two rows", qPrintable(m_form.name), row->role.formName(),
                row->role.value());
    }
}

void FormDialog::onClick(QWidget& control, std::function<void()> handler)
{
    connectClick(&control, std::move(handler));
}

QPushButton* FormDialog::roleButton(bool cancel) const
{
    for (std::size_t row = 0; row < m_widgets.size(); ++row) {
        const ControlRow& entry = m_form.controls[row];
        // The first match in table order wins, even if it is hidden or disabled; keyPressEvent
        // tests for that before it clicks.
        if (entry.kind == ControlKind::PushButton && (cancel ? entry.isCancel : entry.isDefault))
            return static_cast<QPushButton*>(m_widgets[row]);
    }
    return nullptr;
}

QPushButton* FormDialog::focusedButton() const
{
    return qobject_cast<QPushButton*>(focusWidget());
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    // The Enter key of the keypad arrives with KeypadModifier and counts as plain. Other
    // combinations, such as Shift+Enter, are ignored and passed on.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (!plain) {
        event->ignore();
        return;
    }
    QPushButton* target = nullptr;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        target = focusedButton();
        // A focused button takes Enter ahead of the default one; the default serves when the focus
        // is elsewhere, as in a text box.
        if (!target)
            target = roleButton(false);
        break;
    case Qt::Key_Escape:
        target = roleButton(true);
        break;
    default:
        event->ignore();
        return;
    }
    // A form without such a button, or with it disabled, ignores the key
    // rather than closing: Qt's own Esc would reject the dialog.
    if (target && target->isVisible() && target->isEnabled())
        target->click();
    // Accepted even when nothing was clicked, so that the key does not travel on to a parent
    // widget.
    event->accept();
}

void FormDialog::reject()
{
    // A call on a dialog that is not showing does nothing, so a repeated reject does not run done
    // and its signals again.
    if (!isVisible())
        return;
    done(QDialog::Rejected);
}

void FormDialog::closeEvent(QCloseEvent* event)
{
    // The close box goes through reject, which is virtual, and clicks no button, unlike Esc. The
    // event is accepted whatever reject did.
    reject();
    event->accept();
}

void FormDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A focus already set, by a derived class or by Qt, is left where it is.
    if (focusWidget())
        return;
    for (std::size_t row : m_tabOrder) {
        QWidget* widget = m_widgets[row];
        // isVisibleTo asks whether the control shows once the dialog does, so the answer does not
        // depend on how far showing has got. Hidden and disabled controls are passed over for the
        // next in tab order.
        if (m_form.controls[row].tabIndex >= 0 && takesFocus(m_form.controls[row].kind) && widget->isVisibleTo(this)
            && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace tolve
