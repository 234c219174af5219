/*
 * Keeps numbered, optionally keyed images and builds toolbar buttons from them as QActions. Each
 * button or separator passes through appendButton(), which records its position in order_ and, for
 * lookup, its action in buttons_. The getters and setters find the action by key; an unknown key
 * reads as false, empty or null and is ignored when writing. Call setImageList() before adding
 * buttons, because a button's picture is fetched as it is appended. The list is held by pointer
 * and must outlive its use here.
 */
#include "Toolbar.h"

#include <QActionGroup>
#include <QToolButton>

namespace platform {

void ImageList::add(const QString& key, const QPixmap& image) { images_.emplace_back(key, image); }

QPixmap ImageList::image(const QString& key) const
{
    // Searches in the order added, so the first of two equal keys wins. An image without a key can
    // be reached by index only.
    for (const auto& [k, pixmap] : images_)
        if (!key.isEmpty() && k == key)
            return pixmap;
    return {};
}

QPixmap ImageList::image(int index) const
{
    return index >= 1 && index <= count() ? images_[static_cast<size_t>(index - 1)].second : QPixmap();
}

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
}

void Toolbar::addButton(const QString& key, const QString& caption, const QString& image, ButtonStyle style,
                        const QString& toolTip)
{
    // A separator leaves the toolbar's size to the next button.
    if (appendButton({key, caption, image, style, toolTip}))
        adjustSize();
}

void Toolbar::addButtons(const std::vector<Button>& buttons)
{
    for (const Button& button : buttons)
        appendButton(button);
    // Fitting once after the loop spares a resize for every button.
    adjustSize();
}

bool Toolbar::appendButton(const Button& spec)
{
    const auto& [key, caption, image, style, toolTip] = spec;
    // Any other style ends the current group, so group buttons on either side of a separator
    // belong to different groups.
    if (style != ButtonGroup)
        openGroup_ = nullptr;
    if (style == Separator || style == Placeholder) {
        QAction* separator = addSeparator();
        // A keyed separator can be shown or hidden like a button. One without a key still takes a
        // place in order_, so it counts in buttonKey()'s numbering.
        if (!key.isEmpty())
            buttons_.insert(key, separator);
        order_.push_back(key);
        return false;
    }
    auto* button = new QAction(caption, this);
    button->setObjectName(key);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    if (style == Check || style == ButtonGroup)
        button->setCheckable(true);
    if (style == ButtonGroup) {
        if (!openGroup_)
            openGroup_ = new QActionGroup(this);
        openGroup_->addAction(button);
    }
    addAction(button);
    // The widget exists only once addAction() has run. It carries the key as its object name, as
    // the action does.
    if (QWidget* widget = widgetForAction(button))
        widget->setObjectName(key);
    // Triggered is the user's click (or a click from code through the widget); setChecked raises nothing.
    connect(button, &QAction::triggered, this, [this, key] { emit ButtonClick(key); });
    // Must come before setButtonImage(), which looks the action up by key. With a repeated key,
    // lookups find the later button.
    buttons_.insert(key, button);
    order_.push_back(key);
    setButtonImage(key, image);
    // The toolbar shows icons only, so a button without a picture is switched to its caption;
    // otherwise it would appear blank.
    if (image.isEmpty() || !images_)
        if (QToolButton* tool = qobject_cast<QToolButton*>(widgetForAction(button)))
            tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return true;
}

QString Toolbar::buttonKey(int index) const
{
    return index >= 1 && index <= buttonCount() ? order_[static_cast<size_t>(index - 1)] : QString();
}

bool Toolbar::buttonEnabled(const QString& key) const { return action(key) && action(key)->isEnabled(); }

void Toolbar::setButtonEnabled(const QString& key, bool enabled)
{
    if (QAction* a = action(key))
        a->setEnabled(enabled);
}

bool Toolbar::buttonVisible(const QString& key) const { return action(key) && action(key)->isVisible(); }

void Toolbar::setButtonVisible(const QString& key, bool visible)
{
    if (QAction* a = action(key))
        a->setVisible(visible);
}

bool Toolbar::buttonValue(const QString& key) const { return action(key) && action(key)->isChecked(); }

void Toolbar::setButtonValue(const QString& key, bool pressed)
{
    QAction* a = action(key);
    // Plain buttons and separators have no pressed state, so setting one is ignored.
    if (!a || !a->isCheckable())
        return;
    if (!pressed && a->actionGroup()) {
        // An exclusive group cannot release its pressed button by itself.
        QActionGroup* group = a->actionGroup();
        // ExclusiveOptional allows the pressed button to be released, leaving none pressed.
        // Exclusive must be restored afterwards, or a user's click could release it too.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        a->setChecked(false);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        return;
    }
    a->setChecked(pressed);
}

QString Toolbar::buttonToolTip(const QString& key) const { return action(key) ? action(key)->toolTip() : QString(); }

void Toolbar::setButtonToolTip(const QString& key, const QString& text)
{
    if (QAction* a = action(key))
        a->setToolTip(text);
}

void Toolbar::setButtonImage(const QString& key, const QString& image)
{
    QAction* a = action(key);
    // An empty image name keeps the present icon; a name the list does not hold yields a null
    // pixmap and so clears it.
    if (!a || !images_ || image.isEmpty())
        return;
    a->setIcon(QIcon(images_->image(image)));
}

void Toolbar::setButtonCaption(const QString& key, const QString& caption)
{
    if (QAction* a = action(key))
        a->setText(caption);
}

QWidget* Toolbar::buttonWidget(const QString& key) const
{
    QAction* a = action(key);
    return a ? widgetForAction(a) : nullptr;
}

} // namespace platform
