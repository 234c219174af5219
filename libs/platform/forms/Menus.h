// A form's menus, addressed by item name as the design names them (mnuFNew, mnuCBMPopUp ...): caption
// with & marking the access key, shortcut, Checked, Enabled, Visible and the help context number that F1
// on a highlighted item asks for. A top-level menu may be hidden from the bar and still be shown as a
// pop-up menu at a point in the form's coordinates.
#pragma once

#include <QHash>
#include <QKeySequence>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

namespace platform {

class Menus : public QObject {
    Q_OBJECT
public:
    // The menu bar belongs to these menus (deleted with them) and starts as a hidden child of `owner`; the
    // MDI main window shows it in its own frame while `owner` is the active document window.
    explicit Menus(QWidget* owner);
    ~Menus() override;

    QMenuBar* bar() const { return bar_; }

    // A menu at the top level (parent empty) or a submenu of the menu `parent`.
    void addMenu(const QString& name, const QString& caption, const QString& parent = {}, int helpContext = 0);
    void addItem(const QString& parent, const QString& name, const QString& caption,
                 const QKeySequence& shortcut = {}, int helpContext = 0);
    void addSeparator(const QString& parent, const QString& name = {});

    bool has(const QString& name) const { return actions_.contains(name); }
    QString caption(const QString& name) const;
    void setCaption(const QString& name, const QString& caption);
    bool isChecked(const QString& name) const;
    void setChecked(const QString& name, bool checked);
    bool isEnabled(const QString& name) const;
    void setEnabled(const QString& name, bool enabled);
    bool isVisible(const QString& name) const;
    void setVisible(const QString& name, bool visible);
    int helpContext(const QString& name) const;
    QKeySequence shortcut(const QString& name) const;

    // The menu that lists the open document windows at its end (the Window menu); empty for none.
    void setWindowListMenu(const QString& name) { windowList_ = name; }
    QMenu* windowListMenu() const { return menus_.value(windowList_); }

    QAction* action(const QString& name) const { return actions_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }

    // Shows the menu `name` at (x, y) twips in `form`'s client area and returns when it closes, after the
    // chosen item's Click has run.
    void popup(const QString& name, QWidget* form, double x, double y);
    // Raises Click for the item as a user's choice would (for keyboard routes and tests).
    void click(const QString& name);

signals:
    void Click(const QString& name);
    // F1 on a highlighted item, with that item's (or its menu's) help context.
    void HelpRequested(int helpContext);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* parentMenu(const QString& parent) const { return menus_.value(parent); }

    QPointer<QMenuBar> bar_; // may live in the MDI main window while its document window is active
    QString windowList_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
};

} // namespace platform
