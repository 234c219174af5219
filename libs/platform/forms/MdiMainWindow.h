// The MDI main window: a QMainWindow whose centre is a QMdiArea of document windows (Forms).
//
// Each document window may bring its own menus; while it is active its menu bar replaces the main
// window's, and the main window's comes back when no document window is active. The menu marked as the
// window list (Menus::setWindowListMenu) lists the open document windows at its end; choosing one
// activates it. Activating a document window raises its Activate event and the previous one's Deactivate.
// Closing the main window runs, as the classic MDI form did: its own QueryUnload, then every document
// window's QueryUnload (unload mode FormMdiForm); when none cancels, every document window unloads and
// then the main window's own Unload runs. Load runs once, before the main window is first shown.
#pragma once

#include "Form.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QStackedWidget;

namespace platform {

class Menus;

class MdiMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Arrange codes.
    enum Arrangement { Cascade = 0, TileHorizontal = 1, TileVertical = 2, ArrangeIcons = 3 };

    explicit MdiMainWindow(QWidget* parent = nullptr);
    ~MdiMainWindow() override;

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

    // Raises Load unless it has run.
    void load();

protected:
    virtual void onLoad() {}
    virtual void onQueryUnload(bool& cancel, UnloadMode mode) {}
    virtual void onUnload(bool& cancel) {}

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void childActivated(QMdiSubWindow* sub);
    void showMenusOf(Menus* menus);
    void fitMenuBar();
    void fillWindowList(QMenu* menu);
    void cascade();
    void tile(bool horizontalBands);
    static Form* formOf(QMdiSubWindow* sub);

    QMdiArea* area_;
    QStackedWidget* bars_;
    Menus* menus_;
    QHash<Form*, QPointer<Menus>> childMenus_;
    QPointer<Form> active_;
    bool loaded_ = false;
};

} // namespace platform
