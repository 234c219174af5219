// The MDI main window: a QMainWindow whose centre is a QMdiArea of document windows (Forms).
//
// Each document window may bring its own menus; while it is active its menu bar replaces the main
// window's, and the main window's comes back when no document window is active. The menu marked as the
// window list (Menus::setWindowListMenu) lists the open document windows at its end; choosing one
// activates it. Activating a document window raises its Activate event and the previous one's Deactivate.
// Closing the main window unloads every document window first (unload mode FormMdiForm); one that
// cancels keeps the main window open.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QStackedWidget;

namespace platform {

class Form;
class Menus;

class MdiMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Arrange codes.
    enum Arrangement { Cascade = 0, TileHorizontal = 1, TileVertical = 2, ArrangeIcons = 3 };

    explicit MdiMainWindow(QWidget* parent = nullptr);

    QMdiArea* area() const { return area_; }
    // The main window's own menus, shown while no document window with menus of its own is active.
    Menus& menus() { return *menus_; }

    // Adds a document window (loading it first) with its own menus (or none), shows and activates it.
    void addChild(Form* form, Menus* childMenus = nullptr);
    QList<Form*> children() const;
    Form* activeChild() const;
    void activateChild(Form* form);
    void arrange(int arrangement);

    // The menu bar now shown.
    QMenuBar* shownMenuBar() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void childActivated(QMdiSubWindow* sub);
    void showMenusOf(Menus* menus);
    void fillWindowList(QMenu* menu);
    void tile(bool horizontalBands);
    static Form* formOf(QMdiSubWindow* sub);

    QMdiArea* area_;
    QStackedWidget* bars_;
    Menus* menus_;
    QHash<Form*, QPointer<Menus>> childMenus_;
    QPointer<Form> active_;
};

} // namespace platform
