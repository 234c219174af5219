/*
 * Gives three unrelated text control classes one set of operations. Each method passes a generic
 * lambda to visit, which finds the control's real class at run time and calls the lambda with it.
 * The constructor uses the same test to decide validity, so a widget it accepts is one the other
 * methods can reach.
 */
#include "TextTarget.h"

#include <platform/controls/TextBox.h>
#include <platform/richtext/RichTextBox.h>

namespace shell {

namespace {

// Calls `f` with the control as its own type; false when it is none of the three.
template <typename F>
bool visit(QWidget* widget, F&& f)
{
    // The cast yields null for a null widget as well as for another class, so both fall through to
    // false.
    if (auto* box = qobject_cast<platform::TextBox*>(widget))
        return f(*box), true;
    if (auto* box = qobject_cast<platform::MultiLineTextBox*>(widget))
        return f(*box), true;
    if (auto* box = qobject_cast<platform::RichTextBox*>(widget))
        return f(*box), true;
    return false;
}

} // namespace

TextTarget::TextTarget(QWidget* widget)
{
    // The empty lambda leaves just the type test. The pointer is neither owned nor tracked, so a
    // target must not outlive its control.
    if (visit(widget, [](auto&) {}))
        widget_ = widget;
}

QString TextTarget::text() const
{
    QString text;
    visit(widget_, [&](auto& box) { text = box.text(); });
    return text;
}

int TextTarget::selStart() const
{
    // This value stands when the target is invalid, as visit then never runs the lambda.
    int start = 0;
    visit(widget_, [&](auto& box) { start = box.selStart(); });
    return start;
}

int TextTarget::selLength() const
{
    int length = 0;
    visit(widget_, [&](auto& box) { length = box.selLength(); });
    return length;
}

void TextTarget::select(int start, int length)
{
    visit(widget_, [&](auto& box) {
        // The length is counted from the start position, so the start is set first.
        box.setSelStart(start);
        box.setSelLength(length);
    });
}

QString TextTarget::selText() const
{
    QString text;
    visit(widget_, [&](auto& box) { text = box.selText(); });
    return text;
}

void TextTarget::setSelText(const QString& text)
{
    visit(widget_, [&](auto& box) { box.setSelText(text); });
}

} // namespace shell
