// Image lists and toolbars whose buttons are addressed by text key.
//
// A toolbar is an ordinary control of its form: code places it at twips positions (ControlProperties.h)
// and brings it to the front. Its buttons carry a key, an image from the toolbar's image list, a tool tip,
// Enabled, Visible and, for check and group buttons, a pressed Value; a click raises ButtonClick with the
// button's key. Value set from code raises nothing. Adjacent group buttons form one group: pressing one
// releases the others.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QToolBar>

#include <vector>

class QActionGroup;

namespace platform {

class ImageList {
public:
    // Adds an image; `key` may be empty. Images are numbered from 1 in the order added.
    void add(const QString& key, const QPixmap& image);
    int count() const { return static_cast<int>(images_.size()); }
    // By key, or a null pixmap when there is none.
    QPixmap image(const QString& key) const;
    // By 1-based index.
    QPixmap image(int index) const;

private:
    std::vector<std::pair<QString, QPixmap>> images_;
};

class Toolbar : public QToolBar {
    Q_OBJECT
public:
    enum ButtonStyle { Default = 0, Check = 1, ButtonGroup = 2, Separator = 3, Placeholder = 4 };

    explicit Toolbar(QWidget* parent = nullptr);

    void setImageList(const ImageList* images) { images_ = images; }
    // Appends a button; `image` is a key of the image list (or empty for a caption-only button). The
    // toolbar is fitted to its buttons after each.
    void addButton(const QString& key, const QString& caption = {}, const QString& image = {},
                   ButtonStyle style = Default, const QString& toolTip = {});
    struct Button {
        QString key;
        QString caption;
        QString image;
        ButtonStyle style = Default;
        QString toolTip;
    };
    // Appends the buttons in order, as addButton does, and fits the toolbar to them once, after the last.
    void addButtons(const std::vector<Button>& buttons);
    bool hasButton(const QString& key) const { return buttons_.contains(key); }
    int buttonCount() const { return static_cast<int>(order_.size()); }
    // The 1-based index's key, as Buttons(i).Key.
    QString buttonKey(int index) const;

    bool buttonEnabled(const QString& key) const;
    void setButtonEnabled(const QString& key, bool enabled);
    bool buttonVisible(const QString& key) const;
    void setButtonVisible(const QString& key, bool visible);
    // Pressed state of a check or group button.
    bool buttonValue(const QString& key) const;
    void setButtonValue(const QString& key, bool pressed);
    QString buttonToolTip(const QString& key) const;
    void setButtonToolTip(const QString& key, const QString& text);
    void setButtonImage(const QString& key, const QString& image);
    void setButtonCaption(const QString& key, const QString& caption);
    // The button's widget, for tests and for placing things beside it.
    QWidget* buttonWidget(const QString& key) const;

signals:
    void ButtonClick(const QString& key);

private:
    QAction* action(const QString& key) const { return buttons_.value(key); }
    // Appends without fitting the toolbar; false for a separator or placeholder.
    bool appendButton(const Button& button);

    const ImageList* images_ = nullptr;
    QHash<QString, QAction*> buttons_;
    std::vector<QString> order_;
    QActionGroup* openGroup_ = nullptr; // the group that the next group button joins
};

} // namespace platform
