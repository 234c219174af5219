#include "TextBox.h"

#include <algorithm>

namespace platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), events_(new ControlEvents(this))
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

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
    setSelection(start, std::clamp(length, 0, static_cast<int>(text().size()) - start));
}

void TextBox::setSelText(const QString& text)
{
    const bool wasReadOnly = isReadOnly();
    setReadOnly(false); // code may write into a locked box; only the user may not
    if (text.isEmpty() && hasSelectedText())
        del();
    else
        insert(text);
    setReadOnly(wasReadOnly);
}

void TextBox::setMaxLengthClassic(int length)
{
    unlimited_ = length <= 0;
    setMaxLength(unlimited_ ? 32767 : length);
}

} // namespace platform
