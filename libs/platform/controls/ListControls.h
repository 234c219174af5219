// List box and combo box with the classic list model: List(i), ListCount, ListIndex (-1 for none),
// ItemData(i), NewIndex, AddItem, RemoveItem, Clear.
//
// Click rules: the user's choice raises Click; setting ListIndex from code raises Click too, in the list
// box when the index changes, in the combo box on every assignment, as the classic controls did. Adding,
// removing and clearing items raise no Click. A combo raises Change only for typing and for Text set from
// code, never for a choice from its list.
#pragma once

#include "ControlEvents.h"

#include <QComboBox>
#include <QListWidget>

namespace platform {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }

    // Inserts at `index` (appends when -1); NewIndex is the position it took.
    void addItem(const QString& text, int index = -1);
    void removeItem(int index);
    void clearItems();
    int listCount() const { return count(); }
    QString list(int index) const;
    void setList(int index, const QString& text);
    int listIndex() const { return currentRow(); }
    void setListIndex(int index);
    int itemData(int index) const;
    void setItemData(int index, int data);
    int newIndex() const { return newIndex_; }
    // The selected item's text, "" when none is selected.
    QString text() const;

signals:
    // A new selection, from the user or from code; and a mouse click on the item already selected.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ControlEvents* events_;
    int newIndex_ = -1;
    bool quiet_ = false; // item maintenance in progress: selection changes are not the user's
    int pressedSelected_ = -1; // the selected row the left button was pressed on, while it is held
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    // Style 0: a text field with a drop-down list; 2: a drop-down list only.
    enum Style { DropdownCombo = 0, DropdownList = 2 };
    explicit ComboBox(Style style = DropdownCombo, QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }

    void addItem(const QString& text, int index = -1);
    void removeItem(int index);
    void clearItems();
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index);
    int itemData(int index) const;
    void setItemData(int index, int data);
    int newIndex() const { return newIndex_; }
    // The text field of a style-0 combo, the selected item's text otherwise.
    QString text() const { return currentText(); }
    void setText(const QString& text);

signals:
    void Click();
    void Change();

private:
    ControlEvents* events_;
    int newIndex_ = -1;
};

} // namespace platform
