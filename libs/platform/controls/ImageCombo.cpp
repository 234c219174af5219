/*
 * Translates the 1-based positions of its callers to Qt's 0-based rows and keeps each item's key
 * and image names in item data. Icons are worked out again from those names when the selection
 * changes or an item is added, because the selected row uses a different name.
 */
#include "ImageCombo.h"

#include "Toolbar.h"

#include <QSignalBlocker>

namespace platform {

namespace {
constexpr int KeyRole = Qt::UserRole;
constexpr int ImageRole = Qt::UserRole + 1;
constexpr int SelectedImageRole = Qt::UserRole + 2;
} // namespace

ImageCombo::ImageCombo(QWidget* parent) : QComboBox(parent), events_(new ControlEvents(this))
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, &ImageCombo::Click);
    connect(this, &QComboBox::currentIndexChanged, this, &ImageCombo::showSelectedImage);
}

void ImageCombo::addItem(int index, const QString& key, const QString& text, const QString& image,
                         const QString& selectedImage)
{
    // With 3 items, index 2 inserts at row 1, while 0 or 5 appends at row 3.
    const int at = index < 1 || index > count() ? count() : index - 1;
    const QSignalBlocker quiet(this);
    const int current = currentIndex();
    insertItem(at, text);
    setItemData(at, key, KeyRole);
    setItemData(at, image, ImageRole);
    setItemData(at, selectedImage.isEmpty() ? image : selectedImage, SelectedImageRole);
    if (current < 0)
        setCurrentIndex(-1); // Qt selects the first item added; the classic list starts with none
    // The blocker also mutes currentIndexChanged, which otherwise refreshes the icons, so the
    // refresh is called directly.
    showSelectedImage();
}

void ImageCombo::clearItems()
{
    const QSignalBlocker quiet(this);
    clear();
}

QString ImageCombo::itemKey(int index) const { return itemData(index - 1, KeyRole).toString(); }

int ImageCombo::indexOfKey(const QString& key) const
{
    // An empty key would match an item added without one; -1 becomes 0, meaning none.
    const int at = key.isEmpty() ? -1 : findData(key, KeyRole);
    return at + 1;
}

void ImageCombo::setSelectedItem(int index)
{
    setCurrentIndex(index < 1 || index > count() ? -1 : index - 1);
}

void ImageCombo::showSelectedImage()
{
    if (!images_)
        return;
    for (int k = 0; k < count(); ++k) {
        const int role = k == currentIndex() ? SelectedImageRole : ImageRole;
        const QString key = itemData(k, role).toString();
        setItemIcon(k, key.isEmpty() ? QIcon() : QIcon(images_->image(key)));
    }
}

} // namespace platform
