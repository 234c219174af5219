// The base of every form and dialog: geometry in twips, the classic life cycle and its events.
//
// - Load runs once, before the first show (or at load()). Activate/Deactivate follow the window's
//   activation, Resize its size, Paint its painting; QueryUnload (with Cancel and the unload mode) and
//   Unload run at unload(), whether code or the window's close box asked for it.
// - showModal() runs a local event loop that hide() or unload() ends. Modal shows nest: a form may be
//   shown modally again while an earlier modal show of it is still on the stack (QDialog::exec refuses).
//   A form hidden and shown modeless again while a modal show of it waits stays on screen, no longer
//   modal, once that show returns.
// - unload() hides the form and deletes it later: never while one of its modal shows is still on the
//   stack and never inside the handler that asked for it, so a handler may go on using the form.
//   Hold forms in a QPointer.
#pragma once

#include <QList>
#include <QWidget>

class QEventLoop;

namespace platform {

class ControlEvents;

// Why a form is being unloaded, as QueryUnload receives it.
enum class UnloadMode {
    FormControlMenu = 0, // the user closed the window
    FormCode = 1,        // code called unload()
    AppWindows = 2,      // the session ends
    AppTaskManager = 3,
    FormMdiForm = 4,     // the MDI main window is closing its document windows
    FormOwner = 5,
};

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Outer geometry in twips (the frame included), relative to the screen, or for a document window to
    // the MDI main window's workspace.
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void moveForm(double left, double top, double width = -1, double height = -1);
    // The client area in twips (the form's scale is twips).
    double scaleWidth() const;
    double scaleHeight() const;
    void setClientSize(double widthTwips, double heightTwips);

    // WindowState: 0 normal, 1 minimised, 2 maximised (for a document window, inside the workspace).
    int formWindowState() const;
    void setFormWindowState(int state);

    // The form surface's own key, mouse and drag events.
    ControlEvents& events();

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Raises Load unless the form is loaded already.
    void load();
    bool isLoaded() const { return loaded_; }
    void showModeless();
    // Shows the form application-modal and returns when it is hidden or unloaded.
    void showModal();
    bool isShownModally() const { return !loops_.isEmpty(); }
    // QueryUnload, then Unload; either may cancel (the result is then false). Otherwise the form hides
    // and is deleted once nothing of it is on the stack.
    bool unload(UnloadMode mode = UnloadMode::FormCode);
    // The two halves of unload() for a window that asks all its forms first (the MDI main window):
    // QueryUnload alone (true: the form may go), then the rest of the unload without asking again.
    bool queryUnload(UnloadMode mode);
    bool unloadAsked();

    // Centres the window on the screen's available area.
    void center();
    // Repaints at once, not at the next turn of the event loop.
    void refresh() { repaint(); }

    // Activation as the form sees it; the MDI main window reports its document windows' activation here.
    bool isActiveForm() const { return active_; }
    void setFormActive(bool active);

    void setVisible(bool visible) override;

signals:
    // The form has unloaded (it is hidden and about to be deleted).
    void Unloaded();

protected:
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onResize() {}
    virtual void onPaint() {}
    virtual void onQueryUnload(bool& cancel, UnloadMode mode) {}
    virtual void onUnload(bool& cancel) {}

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void deleteWhenIdle();
    QWidget& outer(); // the MDI sub-window that frames a document window, else the form itself
    const QWidget& outer() const;
    QRect outerRect() const;
    void showActivated();

    QList<QEventLoop*> loops_;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloaded_ = false;
    bool active_ = false;
};

} // namespace platform
