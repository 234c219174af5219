/*
 * Gives Qt's single-line and multi-line editors the classic selection, length and Change
 * behaviour. The multi-line box holds its text with "\n" but hands it out with "\r\n", so texts
 * pass through toQt() and toClassic() and positions through the two position functions. Its length
 * limit is checked in the key and paste handlers, which is why code can exceed it. Set the
 * selection start before its length, since moving the start collapses the selection.
 */
#include "TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include <algorithm>
#include <limits>

namespace platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), events_(new ControlEvents(this))
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

// selectionStart() is -1 when nothing is selected, so the caret stands in for it.
int TextBox::selStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::setSelStart(int start)
{
    // Moving the caret collapses the selection, as the classic property did.
    setCursorPosition(std::clamp(start, 0, static_cast<int>(text().size())));
}

int TextBox::selLength() const { return hasSelectedText() ? static_cast<int>(selectedText().size()) : 0; }

void TextBox::setSelLength(int length)
{
    const int start = selStart();
    // The length is cut at the end of the text: start 3 and length 10 in a text of 5 select 2
    // characters.
    setSelection(start, std::clamp(length, 0, static_cast<int>(text().size()) - start));
}

void TextBox::setSelText(const QString& text)
{
    const bool wasReadOnly = isReadOnly();
    setReadOnly(false); // code may write into a locked box; only the user may not
    // del() without a selection would remove the character after the caret, hence the second test.
    if (text.isEmpty() && hasSelectedText())
        del();
    else
        insert(text);
    setReadOnly(wasReadOnly);
}

void TextBox::setMaxLengthClassic(int length)
{
    unlimited_ = length <= 0;
    // No limit is held as QLineEdit's default maximum of 32767; unlimited_ lets maxLengthClassic()
    // still report 0.
    setMaxLength(unlimited_ ? 32767 : length);
}

int classicToQtPosition(const QString& qtText, int classicPosition)
{
    int classic = 0;
    int qt = 0;
    // Each "\n" counts as two classic characters. In "a\nb" classic 3 gives Qt 2, while classic 2,
    // inside the break, gives 1. A position past the end gives the text's size.
    while (qt < qtText.size() && classic < classicPosition) {
        classic += qtText[qt] == u'\n' ? 2 : 1;
        if (classic > classicPosition)
            break; // between the carriage return and its line feed: before the break
        ++qt;
    }
    return qt;
}

int qtToClassicPosition(const QString& qtText, int qtPosition)
{
    const int end = std::min(qtPosition, static_cast<int>(qtText.size()));
    // Adds one for each line break before the position: Qt 2 in "a\nb" becomes 3.
    return end + static_cast<int>(qtText.left(end).count(u'\n'));
}

namespace {

QString toQt(QString text)
{
    // The pairs must go first; replacing lone carriage returns first would turn each "\r\n" into
    // two breaks.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Expects bare "\n" breaks; a "\r\n" passed in would gain a second carriage return.
QString toClassic(QString text) { return text.replace(QLatin1Char('\n'), QLatin1String("\r\n")); }

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget* parent)
    : QPlainTextEdit(parent), events_(new ControlEvents(this, viewport()))
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::Change);
}

QString MultiLineTextBox::text() const { return toClassic(toPlainText()); }

void MultiLineTextBox::setText(const QString& text)
{
    if (text == this->text())
        return; // the same text again is no change
    setPlainText(toQt(text));
}

int MultiLineTextBox::selStart() const { return qtToClassicPosition(toPlainText(), textCursor().selectionStart()); }

void MultiLineTextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    // setPosition() without KeepAnchor moves the anchor as well, which drops the selection. The
    // cursor is a copy, so nothing shows until setTextCursor().
    cursor.setPosition(classicToQtPosition(toPlainText(), std::max(0, start)));
    setTextCursor(cursor);
}

int MultiLineTextBox::selLength() const
{
    const QString plain = toPlainText();
    const QTextCursor cursor = textCursor();
    return qtToClassicPosition(plain, cursor.selectionEnd()) - qtToClassicPosition(plain, cursor.selectionStart());
}

void MultiLineTextBox::setSelLength(int length)
{
    const QString plain = toPlainText();
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    // The end is worked out in classic characters, then converted. In "a\nb", start 1 and length 1
    // end inside the break, so nothing is selected; length 2 selects the break.
    const int endClassic = qtToClassicPosition(plain, start) + std::max(0, length);
    cursor.setPosition(start);
    cursor.setPosition(classicToQtPosition(plain, endClassic), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString MultiLineTextBox::selText() const
{
    // QTextCursor marks line breaks in selected text with the paragraph separator, not "\n".
    return toClassic(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void MultiLineTextBox::setSelText(const QString& text)
{
    QTextCursor cursor = textCursor();
    // insertText() replaces any selection and edits the document directly, so neither Locked nor
    // MaxLength stops it.
    cursor.insertText(toQt(text));
    setTextCursor(cursor);
}

int MultiLineTextBox::roomLeft() const
{
    if (maxLength_ == 0)
        return std::numeric_limits<int>::max();
    // Selected characters are about to be replaced, so they count as room: limit 10, text 10 and 3
    // selected leave 3. The result is negative when code has set a longer text.
    return maxLength_ - (static_cast<int>(text().size()) - selLength());
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keys without printable text, such as arrows and Backspace, pass even when the box is full.
    // Enter needs room for two characters.
    const bool typing = enter || (!event->text().isEmpty() && event->text().at(0).isPrint());
    if (typing && !isReadOnly() && roomLeft() < (enter ? 2 : 1)) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    // Breaks are brought to "\r\n" before cutting so that the limit counts them as two. With room
    // for 3, "ab\r\ncd" is cut to "ab\r" and then to "ab".
    QString pasted = toClassic(toQt(source->text()));
    const int room = std::max(0, roomLeft());
    if (pasted.size() > room) {
        pasted.truncate(room);
        if (pasted.endsWith(QLatin1Char('\r')))
            pasted.chop(1); // never half a line break
    }
    textCursor().insertText(toQt(pasted));
}

} // namespace platform
