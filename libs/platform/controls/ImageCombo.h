// The image combo: a drop-down list whose items (1-based) carry a key, a text, an image and a selected
// image from an image list; the selected item shows its selected image. The user's choice raises Click;
// selecting an item from code does not, so a page that re-selects its current item runs nothing twice.
#pragma once

#include "ControlEvents.h"

#include <QComboBox>

namespace platform {

class ImageList;

class ImageCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ImageCombo(QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }
    void setImageList(const ImageList* images) { images_ = images; }

    // Inserts at 1-based `index` (appends when 0 or past the end); images are keys of the image list.
    void addItem(int index, const QString& key, const QString& text, const QString& image = {},
                 const QString& selectedImage = {});
    void clearItems();
    int itemCount() const { return count(); }
    QString itemText(int index) const { return QComboBox::itemText(index - 1); }
    void setItemText(int index, const QString& text) { QComboBox::setItemText(index - 1, text); }
    QString itemKey(int index) const;
    // The 1-based index of the item with this key, 0 for none.
    int indexOfKey(const QString& key) const;

    // The selected item (1-based), 0 when none is selected.
    int selectedItem() const { return currentIndex() + 1; }
    void setSelectedItem(int index);

signals:
    void Click();

private:
    void showSelectedImage();

    ControlEvents* events_;
    const ImageList* images_ = nullptr;
};

} // namespace platform
