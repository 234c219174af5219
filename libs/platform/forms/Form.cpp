#include "Form.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlEvents.h>
#include <platform/core/Units.h>

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>

namespace platform {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // Activation follows the window system's focus window: Qt's own activation events go astray when a
    // hidden window is shown again while the window system still has it focused.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (isWindow() && windowHandle())
            setFormActive(focused == windowHandle() && isVisible());
    });
}

Form::~Form()
{
    // Deleted by its owner while a modal show still waits: let those loops return.
    for (QEventLoop* loop : loops_)
        loop->exit();
}

QWidget& Form::outer()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget&>(*sub) : *this;
}

const QWidget& Form::outer() const { return const_cast<Form*>(this)->outer(); }

QRect Form::outerRect() const
{
    const QWidget& frame = outer();
    return &frame == this ? frameGeometry() : frame.geometry();
}

double Form::left() const { return pixelsToTwips(outerRect().x()); }
double Form::top() const { return pixelsToTwips(outerRect().y()); }
double Form::width() const { return pixelsToTwips(outerRect().width()); }
double Form::height() const { return pixelsToTwips(outerRect().height()); }

void Form::setLeft(double twips) { outer().move(twipsToPixelsRounded(twips), outerRect().y()); }
void Form::setTop(double twips) { outer().move(outerRect().x(), twipsToPixelsRounded(twips)); }

void Form::setWidth(double twips)
{
    // The frame (title bar and borders) keeps its size; the client area takes the rest.
    const QRect rect = outerRect();
    const int frame = rect.width() - QWidget::width();
    const int client = std::max(0, twipsToPixelsRounded(twips) - frame);
    if (&outer() == this)
        resize(client, QWidget::height());
    else
        outer().resize(client + frame, rect.height());
}

void Form::setHeight(double twips)
{
    const QRect rect = outerRect();
    const int frame = rect.height() - QWidget::height();
    const int client = std::max(0, twipsToPixelsRounded(twips) - frame);
    if (&outer() == this)
        resize(QWidget::width(), client);
    else
        outer().resize(rect.width(), client + frame);
}

void Form::moveForm(double left, double top, double width, double height)
{
    outer().move(twipsToPixelsRounded(left), twipsToPixelsRounded(top));
    if (width >= 0)
        setWidth(width);
    if (height >= 0)
        setHeight(height);
}

int Form::formWindowState() const
{
    const Qt::WindowStates state = outer().windowState();
    return state.testFlag(Qt::WindowMinimized) ? 1 : state.testFlag(Qt::WindowMaximized) ? 2 : 0;
}

void Form::setFormWindowState(int state)
{
    // Set on a hidden form (in its Load handler) it applies when the form is shown.
    QWidget& frame = outer();
    const Qt::WindowStates others = frame.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    frame.setWindowState(others | (state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState));
}

ControlEvents& Form::events() { return controlEvents(*this); }

double Form::scaleWidth() const { return pixelsToTwips(QWidget::width()); }
double Form::scaleHeight() const { return pixelsToTwips(QWidget::height()); }

void Form::setClientSize(double widthTwips, double heightTwips)
{
    const QSize client(twipsToPixelsRounded(widthTwips), twipsToPixelsRounded(heightTwips));
    if (&outer() == this)
        resize(client);
    else
        outer().resize(client + outerRect().size() - size());
}

void Form::load()
{
    if (loaded_ || loading_ || unloaded_)
        return;
    loading_ = true;
    onLoad();
    loading_ = false;
    loaded_ = !unloaded_; // Load may unload the form at once
}

void Form::showModeless()
{
    load();
    if (unloaded_)
        return;
    showActivated();
}

void Form::showModal()
{
    load();
    if (unloaded_)
        return;
    // Shown again while an earlier modal show waits: the earlier one ends with this hide, and returns once
    // this show is over and the stack unwinds to it.
    if (isVisible())
        hide();
    setWindowModality(Qt::ApplicationModal);
    showActivated();
    if (unloaded_ || !isVisible())
        return; // Activate unloaded or hid it

    QEventLoop loop;
    loops_.append(&loop);
    const QPointer<Form> self(this);
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return;
    loops_.removeOne(&loop);
    if (loops_.isEmpty() && windowModality() != Qt::NonModal) {
        // Shown modeless while a modal show waited (a page that returns to it only makes it visible): it
        // stays on screen, no longer blocking the other windows. Qt takes a new modality at the next show.
        const bool visible = isVisible();
        if (visible)
            QWidget::setVisible(false);
        setWindowModality(Qt::NonModal);
        if (visible)
            showActivated();
    }
    if (unloaded_)
        deleteWhenIdle();
}

void Form::showActivated()
{
    show();
    raise();
    activateWindow();
    // Shown again while the window system still has it focused, Qt sends no activation.
    if (windowHandle() && QGuiApplication::focusWindow() == windowHandle())
        setFormActive(true);
}

void Form::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible) {
        for (QEventLoop* loop : loops_)
            loop->exit();
        setFormActive(false);
    }
}

bool Form::unload(UnloadMode mode) { return queryUnload(mode) && unloadAsked(); }

bool Form::queryUnload(UnloadMode mode)
{
    if (unloaded_ || !loaded_)
        return true;
    bool cancel = false;
    onQueryUnload(cancel, mode);
    return !cancel;
}

bool Form::unloadAsked()
{
    if (unloaded_)
        return true;
    if (loaded_) {
        bool cancel = false;
        onUnload(cancel);
        if (cancel)
            return false;
    }
    unloaded_ = true;
    loaded_ = false;
    hide();
    emit Unloaded();
    deleteWhenIdle();
    return true;
}

void Form::deleteWhenIdle()
{
    // A modal show of this form still on the stack deletes it when it returns.
    if (loops_.isEmpty())
        deleteLater();
}

void Form::center()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void Form::setFormActive(bool active)
{
    if (active == active_ || (active && !loaded_))
        return;
    active_ = active;
    if (active)
        onActivate();
    else
        onDeactivate();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (unloaded_ || unload(UnloadMode::FormControlMenu))
        event->accept();
    else
        event->ignore();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (loaded_)
        onResize();
}

void Form::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (loaded_)
        onPaint();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Keys no control took: Enter presses the focused command button or else the Default one, Escape the
    // Cancel one.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if ((enter || escape) && event->modifiers() == Qt::NoModifier) {
        if (auto* focused = qobject_cast<CommandButton*>(focusWidget()); enter && focused && focused->window() == this) {
            emit focused->Click();
            return;
        }
        const auto buttons = findChildren<CommandButton*>();
        for (CommandButton* button : buttons) {
            if (button->window() != this || !button->isVisible() || !button->isEnabled())
                continue;
            if ((enter && button->isDefaultButton()) || (escape && button->isCancelButton())) {
                button->setValue(true);
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace platform
