/*
 * Builds a window's menu bar from calls that name each menu and item, and keeps the resulting
 * actions in one table, so captions, checks, enabling and visibility can be read or changed by
 * name. A menu has to be added before the items that go under it. A chosen item comes back as
 * Click with its name, and F1 in an open menu as HelpRequested with a help context number.
 */
#include "Menus.h"

#include <platform/core/Units.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace platform {

namespace {
constexpr const char* HelpContextProperty = "helpContext";
}

Menus::Menus(QWidget* owner) : QObject(owner), bar_(new QMenuBar(owner))
{
    bar_->hide(); // shown where the owner puts it
}

// Deleted here because showing the bar can give it another parent, such as the main window's stack
// of bars, which would otherwise keep it after its menus object is gone.
Menus::~Menus() { delete bar_.data(); }

void Menus::addMenu(const QString& name, const QString& caption, const QString& parent, int helpContext)
{
    QMenu* menu = nullptr;
    // Without a parent menu the new one goes on the bar itself; addItem, by contrast, adds nothing
    // in that case.
    if (QMenu* under = parentMenu(parent))
        menu = under->addMenu(caption);
    else
        menu = bar_->addMenu(caption);
    menu->setObjectName(name);
    menu->installEventFilter(this);
    QAction* action = menu->menuAction();
    action->setObjectName(name);
    action->setProperty(HelpContextProperty, helpContext);
    menus_.insert(name, menu);
    // A menu is listed by its own action too, so setCaption, setEnabled and the like work on menus
    // as on items.
    actions_.insert(name, action);
}

void Menus::addItem(const QString& parent, const QString& name, const QString& caption, const QKeySequence& shortcut,
                    int helpContext)
{
    QMenu* menu = parentMenu(parent);
    if (!menu)
        return;
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setProperty(HelpContextProperty, helpContext);
    connect(action, &QAction::triggered, this, [this, name] { emit Click(name); });
    actions_.insert(name, action);
}

void Menus::addSeparator(const QString& parent, const QString& name)
{
    if (QMenu* menu = parentMenu(parent)) {
        QAction* separator = menu->addSeparator();
        // An unnamed separator can't be reached later, for example to hide it along with its
        // group.
        if (!name.isEmpty())
            actions_.insert(name, separator);
    }
}

QString Menus::caption(const QString& name) const { return has(name) ? action(name)->text() : QString(); }

void Menus::setCaption(const QString& name, const QString& caption)
{
    if (QAction* a = action(name))
        a->setText(caption);
}

bool Menus::isChecked(const QString& name) const { return has(name) && action(name)->isChecked(); }

void Menus::setChecked(const QString& name, bool checked)
{
    if (QAction* a = action(name)) {
        // Checking makes the action checkable first; unchecking leaves that as it was, so an item
        // never checked stays plain.
        a->setCheckable(checked || a->isCheckable());
        a->setChecked(checked);
    }
}

bool Menus::isEnabled(const QString& name) const { return has(name) && action(name)->isEnabled(); }

void Menus::setEnabled(const QString& name, bool enabled)
{
    if (QAction* a = action(name))
        a->setEnabled(enabled);
}

bool Menus::isVisible(const QString& name) const { return has(name) && action(name)->isVisible(); }

void Menus::setVisible(const QString& name, bool visible)
{
    if (QAction* a = action(name))
        a->setVisible(visible);
}

int Menus::helpContext(const QString& name) const
{
    return has(name) ? action(name)->property(HelpContextProperty).toInt() : 0;
}

QKeySequence Menus::shortcut(const QString& name) const { return has(name) ? action(name)->shortcut() : QKeySequence(); }

void Menus::popup(const QString& name, QWidget* form, double x, double y)
{
    QMenu* menu = this->menu(name);
    if (!menu || !form)
        return;
    // Blocks until the menu closes; x and y are twips from the form's own top-left corner.
    menu->exec(form->mapToGlobal(QPoint(twipsToPixelsRounded(x), twipsToPixelsRounded(y))));
}

void Menus::click(const QString& name)
{
    QAction* a = action(name);
    // Triggering takes the same route as a user's choice and ends in Click; names of submenus are
    // ignored.
    if (a && a->isEnabled() && !a->menu())
        a->trigger();
}

bool Menus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // The cast holds because addMenu installs this filter on menus only.
        auto* menu = static_cast<QMenu*>(watched);
        QAction* active = menu->activeAction();
        int context = active ? active->property(HelpContextProperty).toInt() : 0;
        // An item without a context uses its menu's: 0 on the item and 120 on the menu requests
        // 120. If both are 0, the request still goes out with 0.
        if (context == 0)
            context = menu->menuAction()->property(HelpContextProperty).toInt();
        emit HelpRequested(context);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
