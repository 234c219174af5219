// Placing the controls of the wizard's windows: every position and size in twips in the container.
#pragma once

#include <platform/drawing/OleColor.h>

#include <QString>

class QWidget;

namespace platform {
class CommandButton;
class Label;
} // namespace platform

namespace curvana {

// A label whose text wraps inside its box, from the top-left corner.
platform::Label* wrappedLabel(const QString& caption, QWidget* parent, double left, double top, double width,
                              double height);
// A command button of the windows' usual height.
platform::CommandButton* placedButton(const QString& caption, QWidget* parent, double left, double top,
                                      double width);
// ForeColor of a label.
void setTextColor(QWidget& control, platform::OleColor color);

} // namespace curvana
