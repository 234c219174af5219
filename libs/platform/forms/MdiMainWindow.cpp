#include "MdiMainWindow.h"

#include "Form.h"
#include "Menus.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {

constexpr const char* WindowListEntry = "windowListEntry";

// The windows that Cascade and Tile place: shown and not minimised.
QList<QMdiSubWindow*> arrangedWindows(const QMdiArea& area, QMdiArea::WindowOrder order)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList(order))
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    return windows;
}

} // namespace

MdiMainWindow::MdiMainWindow(QWidget* parent)
    : QMainWindow(parent), area_(new QMdiArea(this)), bars_(new QStackedWidget(this)), menus_(new Menus(this))
{
    setCentralWidget(area_);
    area_->setBackground(QColor(128, 128, 128)); // the application workspace colour
    setMenuWidget(bars_);
    showMenusOf(menus_);
    connect(area_, &QMdiArea::subWindowActivated, this, &MdiMainWindow::childActivated);
}

MdiMainWindow::~MdiMainWindow()
{
    // The document windows are deleted with the workspace after this class's members are gone: they
    // must not reach back into them.
    // Closed ones whose frames are still to be deleted included.
    for (Form* form : area_->findChildren<Form*>())
        disconnect(form, nullptr, this, nullptr);
    // Closing the top-level window in QWidget's destructor hides the workspace, which activates another
    // document window: that must not reach this class either.
    disconnect(area_, nullptr, this, nullptr);
}

Form* MdiMainWindow::formOf(QMdiSubWindow* sub) { return sub ? qobject_cast<Form*>(sub->widget()) : nullptr; }

void MdiMainWindow::addChild(Form* form, Menus* childMenus)
{
    form->load();
    if (!form->isLoaded())
        return; // Load unloaded it
    if (childMenus)
        childMenus_.insert(form, childMenus);
    // A window state set in Load, while the form had no frame yet, belongs to the sub-window.
    const Qt::WindowStates wanted = form->windowState();
    const bool sized = form->testAttribute(Qt::WA_Resized);
    const QSize size = form->size();
    form->setWindowState(Qt::WindowNoState);
    QMdiSubWindow* sub = area_->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A form opened maximised has no normal height of its own (its first real layout is the maximised
    // one); its first restore would then give a bare title bar. It restores to the form's own
    // size instead, else to three quarters of the workspace as the classic workspace sizes a new child.
    if (wanted.testFlag(Qt::WindowMaximized)) {
        const QSize space = area_->viewport()->size();
        const QSize normal = sized ? size.grownBy(sub->contentsMargins())
                                   : QSize(space.width() * 3 / 4, space.height() * 3 / 4);
        connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                [sub, form, normal](Qt::WindowStates before, Qt::WindowStates now) {
                    if (before.testFlag(Qt::WindowMaximized) && !(now & (Qt::WindowMaximized | Qt::WindowMinimized))
                        && form->size().height() <= 0)
                        sub->resize(normal);
                });
    }
    // The sub-window's system menu binds Close to Ctrl+F4 and Ctrl+W: the first would clash with the
    // document's own File > Close (neither would fire), the second would close the window instead of
    // reaching the focused control. The document's menus own the keys.
    if (QMenu* system = sub->systemMenu())
        for (QAction* action : system->actions())
            action->setShortcuts({});
    connect(form, &Form::Unloaded, sub, [this, sub, form] {
        childMenus_.remove(form);
        sub->close();
    });
    connect(form, &QObject::destroyed, this, [this, form] { childMenus_.remove(form); });
    if (wanted.testFlag(Qt::WindowMaximized)) {
        // A sub-window maximised while visible is hidden and shown again whole, every control of the form
        // with it. The frame is shown and maximised while the form is still hidden, and the form is then
        // shown once, at its maximised size (hidden explicitly, as the frame would otherwise show it too).
        form->hide();
        sub->showMaximized();
        form->show();
    } else {
        form->show();
        if (wanted.testFlag(Qt::WindowMinimized))
            sub->showMinimized();
    }
    area_->setActiveSubWindow(sub);
}

QList<Form*> MdiMainWindow::children() const
{
    QList<Form*> forms;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (Form* form = formOf(sub); form && form->isLoaded())
            forms << form;
    return forms;
}

// The current document window: also while a dialog or another program has the activation, which
// activeSubWindow() would report as none.
Form* MdiMainWindow::activeChild() const { return formOf(area_->currentSubWindow()); }

void MdiMainWindow::activateChild(Form* form)
{
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (formOf(sub) == form)
            area_->setActiveSubWindow(sub);
}

void MdiMainWindow::childActivated(QMdiSubWindow* sub)
{
    // The whole window lost the focus (a dialog is up): the document stays the current one.
    if (!sub && area_->currentSubWindow() && formOf(area_->currentSubWindow()) == active_ && active_
        && active_->isLoaded())
        return;
    Form* form = formOf(sub);
    if (form == active_)
        return;
    if (active_)
        active_->setFormActive(false);
    active_ = form;
    if (form && form->isLoaded())
        form->setFormActive(true);
    const QPointer<Menus> own = form ? childMenus_.value(form) : nullptr;
    showMenusOf(own ? own.data() : menus_);
}

void MdiMainWindow::showMenusOf(Menus* menus)
{
    QMenuBar* bar = menus->bar();
    if (bars_->indexOf(bar) < 0) {
        bars_->addWidget(bar);
        if (QMenu* list = menus->windowListMenu())
            connect(list, &QMenu::aboutToShow, this, [this, list] { fillWindowList(list); });
    }
    bar->show();
    bars_->setCurrentWidget(bar);
    bars_->setFixedHeight(bar->sizeHint().height());
}

void MdiMainWindow::fitMenuBar()
{
    // Menus added after the bar was first shown (in a constructor that runs after this class's).
    if (QMenuBar* bar = shownMenuBar())
        bars_->setFixedHeight(bar->sizeHint().height());
}

QMenuBar* MdiMainWindow::shownMenuBar() const { return qobject_cast<QMenuBar*>(bars_->currentWidget()); }

void MdiMainWindow::fillWindowList(QMenu* menu)
{
    for (QAction* action : menu->actions())
        if (action->property(WindowListEntry).toBool())
            menu->removeAction(action), action->deleteLater();
    const QList<Form*> forms = children();
    if (forms.isEmpty())
        return;
    QAction* separator = menu->addSeparator();
    separator->setProperty(WindowListEntry, true);
    int number = 1;
    for (Form* form : forms) {
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(form->caption()));
        entry->setProperty(WindowListEntry, true);
        entry->setCheckable(true);
        entry->setChecked(form == activeChild());
        const QPointer<Form> target(form);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target)
                activateChild(target);
        });
    }
}

void MdiMainWindow::arrange(int arrangement)
{
    switch (arrangement) {
    case Cascade: cascade(); break;
    case TileHorizontal: tile(true); break;
    case TileVertical: tile(false); break;
    case ArrangeIcons: {
        // Minimised windows in a row along the bottom of the workspace.
        int x = 0;
        for (QMdiSubWindow* sub : area_->subWindowList()) {
            if (!sub->isMinimized())
                continue;
            const QSize size = sub->size();
            sub->move(x, area_->viewport()->height() - size.height());
            x += size.width();
        }
        break;
    }
    default: break;
    }
}

void MdiMainWindow::cascade()
{
    // Each window keeps its own size, as far as it fits, one title bar's height below and right of the
    // one behind it, the current one in front. The workspace's own cascade sizes every window to its size
    // hint, which shrinks a form whose controls are placed by hand to a bare title bar.
    const QList<QMdiSubWindow*> windows = arrangedWindows(*area_, QMdiArea::StackingOrder);
    if (windows.isEmpty())
        return;
    const QSize space = area_->viewport()->size();
    const int step = std::max(1, windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr,
                                                                       windows.front()));
    int k = 0;
    for (QMdiSubWindow* sub : windows) {
        if (sub->isMaximized())
            sub->showNormal();
        // Start again at the corner once a window's title bar would leave the workspace.
        if (k > 0 && (k + 1) * step > space.height())
            k = 0;
        const QPoint at(k * step, k * step);
        const QSize room(std::max(space.width() - at.x(), step), std::max(space.height() - at.y(), step));
        sub->setGeometry(QRect(at, sub->size().boundedTo(room)));
        sub->raise();
        ++k;
    }
}

void MdiMainWindow::tile(bool horizontalBands)
{
    const QList<QMdiSubWindow*> windows = arrangedWindows(*area_, QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    const QRect space = area_->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int k = 0; k < n; ++k) {
        QMdiSubWindow* sub = windows[k];
        if (sub->isMaximized())
            sub->showNormal();
        if (horizontalBands) {
            const int top = space.height() * k / n, bottom = space.height() * (k + 1) / n;
            sub->setGeometry(0, top, space.width(), bottom - top);
        } else {
            const int left = space.width() * k / n, right = space.width() * (k + 1) / n;
            sub->setGeometry(left, 0, right - left, space.height());
        }
    }
}

void MdiMainWindow::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    onLoad();
}

void MdiMainWindow::showEvent(QShowEvent* event)
{
    fitMenuBar();
    load();
    QMainWindow::showEvent(event);
}

void MdiMainWindow::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    onQueryUnload(cancel, UnloadMode::FormControlMenu);
    const QList<Form*> forms = children();
    for (Form* form : forms) {
        if (cancel)
            break;
        cancel = !form->queryUnload(UnloadMode::FormMdiForm);
    }
    for (Form* form : forms) {
        if (cancel)
            break;
        cancel = !form->unloadAsked();
    }
    if (!cancel)
        onUnload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

} // namespace platform
