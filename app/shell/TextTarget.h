// The text controls that the Edit and Search commands work on: the single-line text box, the multi-line
// text box and the rich-text box, seen through their classic Text, SelStart and SelLength. Positions count
// over the classic text (a paragraph end is CR LF, two characters).
#pragma once

#include <QString>

class QWidget;

namespace shell {

class TextTarget {
public:
    // The text control `widget` is, or an invalid target for anything else (a grid, a button, none).
    explicit TextTarget(QWidget* widget);

    bool isValid() const { return widget_ != nullptr; }
    QWidget* widget() const { return widget_; }

    QString text() const;
    int selStart() const;
    int selLength() const;
    void select(int start, int length);
    QString selText() const;
    // Replaces the selection (or inserts at the caret).
    void setSelText(const QString& text);

private:
    QWidget* widget_ = nullptr;
};

} // namespace shell
