#include "ListControls.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <utility>

namespace platform {

namespace {
constexpr int ItemDataRole = Qt::UserRole;
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent), events_(new ControlEvents(this, viewport()))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!quiet_)
            emit Click();
    });
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    pressedSelected_ = event->button() == Qt::LeftButton && at.isValid() && at.row() == before && currentRow() == before
                           ? before
                           : -1;
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    // The classic list box clicks again for the selected item; a change of row has clicked already.
    const int pressed = std::exchange(pressedSelected_, -1);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && pressed >= 0 && at.isValid() && at.row() == pressed
        && currentRow() == pressed)
        emit Click();
}

void ListBox::addItem(const QString& text, int index)
{
    const int at = index < 0 || index > count() ? count() : index;
    quiet_ = true;
    insertItem(at, text);
    quiet_ = false;
    newIndex_ = at;
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return;
    quiet_ = true;
    delete takeItem(index);
    quiet_ = false;
}

void ListBox::clearItems()
{
    quiet_ = true;
    clear();
    quiet_ = false;
    newIndex_ = -1;
}

QString ListBox::list(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setList(int index, const QString& text)
{
    if (QListWidgetItem* it = item(index))
        it->setText(text);
}

void ListBox::setListIndex(int index)
{
    // Qt reports the change (and so Click) only when the row differs, which is the list box's rule.
    setCurrentRow(index < 0 || index >= count() ? -1 : index);
}

int ListBox::itemData(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->data(ItemDataRole).toInt() : 0;
}

void ListBox::setItemData(int index, int data)
{
    if (QListWidgetItem* it = item(index))
        it->setData(ItemDataRole, data);
}

QString ListBox::text() const
{
    const QListWidgetItem* it = currentItem();
    return it ? it->text() : QString();
}

ComboBox::ComboBox(Style style, QWidget* parent) : QComboBox(parent), events_(new ControlEvents(this))
{
    setEditable(style == DropdownCombo);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
    if (QLineEdit* edit = lineEdit()) {
        events_->watchKeysOf(edit); // keys typed into the text field are the combo's keys
        // The classic text field completes nothing: what is typed is the text, even where an item
        // begins with it.
        setCompleter(nullptr);
        connect(edit, &QLineEdit::textEdited, this, &ComboBox::Change);
    }
}

void ComboBox::addItem(const QString& text, int index)
{
    const int at = index < 0 || index > count() ? count() : index;
    const int current = currentIndex();
    const QString typed = currentText();
    const QSignalBlocker quiet(this);
    insertItem(at, text);
    // Qt selects the first item added to an empty combo; the classic list stays without a selection.
    if (current < 0) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(typed);
    }
    newIndex_ = at;
}

void ComboBox::removeItem(int index)
{
    const QSignalBlocker quiet(this);
    QComboBox::removeItem(index);
}

void ComboBox::clearItems()
{
    const QSignalBlocker quiet(this);
    clear();
    newIndex_ = -1;
}

void ComboBox::setListIndex(int index)
{
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index < 0 || index >= count() ? -1 : index);
    }
    emit Click();
}

int ComboBox::itemData(int index) const { return QComboBox::itemData(index, ItemDataRole).toInt(); }

void ComboBox::setItemData(int index, int data) { QComboBox::setItemData(index, data, ItemDataRole); }

void ComboBox::setText(const QString& text)
{
    if (!isEditable() || text == currentText())
        return;
    {
        const QSignalBlocker quiet(this);
        setEditText(text);
    }
    emit Change();
}

} // namespace platform

