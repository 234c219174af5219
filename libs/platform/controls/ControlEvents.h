// The input events every classic control raises, in classic terms: key codes that a handler may set to 0
// to swallow the key, mouse positions in twips relative to the control, focus changes.
//
// One watcher per control, so the rules (a swallowed KeyAscii types nothing, a changed KeyAscii types the
// new character, menu shortcuts win over a text box's own editing keys) are decided once for all controls.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace platform {

class ControlEvents : public QObject {
    Q_OBJECT
public:
    // Watches `control` for keys and focus, and `mouseSource` (the control itself when null; the viewport
    // of a scrolling control) for the mouse. Positions are reported relative to `control`.
    explicit ControlEvents(QWidget* control, QWidget* mouseSource = nullptr);

    QWidget* control() const { return control_; }
    // Keys and focus of `part` (the text field inside a combo box) count as the control's own.
    void watchKeysOf(QWidget* part);

signals:
    // keyCode 0 after the handlers: the key's own action (Delete, arrows, ...) does not happen.
    void KeyDown(int& keyCode, int shift);
    // keyAscii 0 after the handlers: nothing is typed; another value: that character is typed instead.
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void DblClick();
    void GotFocus();
    void LostFocus();
    // A drag (DragDrop.h) over this control: state 0 entering, 2 moving over it, 1 leaving; x and y in
    // twips relative to this control.
    void DragOver(QWidget* source, double x, double y, int state);
    void DragDrop(QWidget* source, double x, double y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QKeyEvent* event, QObject* target);
    bool keyRelease(QKeyEvent* event);
    void mouse(QEvent::Type type, QMouseEvent* event, QWidget* source);

    QPointer<QWidget> control_;
    QPointer<QWidget> mouseSource_;
    QList<QObject*> keySources_;
    bool forwarding_ = false; // a replacement key event of our own is on its way to the control
};

// The events of any widget: its watcher, attached now when it has none (a form, a picture box).
ControlEvents& controlEvents(QWidget& control);
// The watcher of `control`, or null when nothing attached one.
ControlEvents* findControlEvents(const QWidget& control);

// The classic focus rule: GotFocus and LostFocus belong to the focus moving between controls of one
// form (and to a control's first focus in a window). A control that loses the focus because a pop-up menu
// opens, a message box or another window (of this program or another) takes the activation, or the focus
// moves into another form, raises no LostFocus, and no GotFocus when the focus comes back to it. Every
// control's focus events go through this one test.
bool isClassicFocusChange(const QFocusEvent& event, const QWidget& control);

// True when `sequence` would trigger an enabled command of the window's visible menus or of the window
// itself: such keys belong to the form's commands, not to the focused control's built-in editing.
bool isWindowCommandKey(const QWidget* control, const QKeySequence& sequence);

} // namespace platform
