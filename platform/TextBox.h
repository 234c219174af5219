// The single-line text box: Text, SelStart, SelLength, SelText, MaxLength (0 for no limit) and Locked.
// Change runs whenever the text changes, from typing or from code (not when code sets the same text).
// Its keys go to KeyDown/KeyPress/KeyUp first (events()), and the window's menu shortcuts win over the
// box's own editing keys, so a form routes Ctrl+V or Delete through its Edit commands.
#pragma once

#include "ControlEvents.h"

#include <QLineEdit>

namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ maxLengthClassic WRITE setMaxLengthClassic)
    Q_PROPERTY(bool Locked READ isLocked WRITE setLocked)
public:
    explicit TextBox(QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }

    // SelStart and SelLength are 0-based character positions; with nothing selected SelStart is the caret.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const { return selectedText(); }
    // Replaces the selection (or inserts at the caret), leaving the caret after the new text.
    void setSelText(const QString& text);
    int maxLengthClassic() const { return unlimited_ ? 0 : maxLength(); }
    void setMaxLengthClassic(int length);
    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

signals:
    void Change();

private:
    ControlEvents* events_;
    bool unlimited_ = true;
};

} // namespace platform
