// The two information dialogs' common look: static captions over sunken value labels and an OK button.
#pragma once

#include <QString>

namespace platform {
class CommandButton;
class Form;
class Label;
}

namespace sendora {

// A static caption at (120, top) and under it a value label of the given height, full width.
platform::Label* AddInfoField(platform::Form& form, const QString& caption, double top, double height);
// The OK button, default and cancel button, centred at the bottom.
platform::CommandButton* AddInfoOk(platform::Form& form, double top);

inline constexpr double InfoDialogWidth = 4800;

} // namespace sendora
