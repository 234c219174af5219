// The single-line text box: Text, SelStart, SelLength, SelText, MaxLength (0 for no limit) and Locked.
// Change runs whenever the text changes, from typing or from code (not when code sets the same text).
// Its keys go to KeyDown/KeyPress/KeyUp first (events()), and the window's menu shortcuts win over the
// box's own editing keys, so a form routes Ctrl+V or Delete through its Edit commands.
#pragma once

#include "ControlEvents.h"

#include <QLineEdit>
#include <QPlainTextEdit>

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

// The multi-line text box: the same properties, with line breaks as carriage return and line feed in Text
// and counted as two characters by SelStart and SelLength, as the classic box counted them. Enter starts
// a new line; Tab moves on to the next control. MaxLength (0: no limit) stops typing and pasting beyond
// it; code may set any text.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool Locked READ isLocked WRITE setLocked)
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);

    ControlEvents& events() { return *events_; }

    QString text() const;
    void setText(const QString& text);
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }
    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int roomLeft() const; // characters that typing may still add, counted the classic way

    ControlEvents* events_;
    int maxLength_ = 0;
};

// Positions in a text whose line breaks are "\r\n" (classic) and in the same text with "\n" (Qt).
int classicToQtPosition(const QString& qtText, int classicPosition);
int qtToClassicPosition(const QString& qtText, int qtPosition);

} // namespace platform
