/*
 * Builds the caption, value label and OK button that the information dialogs are put together
 * from. The controls are created with the form as parent and handed back as plain pointers, so
 * callers fill in the text and connect the click themselves.
 */
#include "InfoDialogLayout.h"

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlColors.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/OleColor.h>
#include <platform/forms/Form.h>

namespace sendora {

platform::Label* AddInfoField(platform::Form& form, const QString& caption, double top, double height)
{
    auto* title = new platform::Label(caption, &form);
    platform::moveControl(*title, 120, top, InfoDialogWidth - 240, 255);
    auto* value = new platform::Label(QString(), &form);
    platform::setSunkenBorder(*value);
    value->setWordWrap(true);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::setControlBackColor(*value, platform::RGB(255, 255, 255));
    // The value starts 270 below the caption's top, 15 clear of its 255 height; a field at 120
    // with height 315 thus ends at 705.
    platform::moveControl(*value, 120, top + 270, InfoDialogWidth - 240, height);
    return value;
}

platform::CommandButton* AddInfoOk(platform::Form& form, double top)
{
    auto* ok = new platform::CommandButton(QStringLiteral("OK"), &form);
    platform::moveControl(*ok, (InfoDialogWidth - 1215) / 2, top, 1215, 375);
    ok->setDefaultButton(true);
    ok->setCancelButton(true);
    return ok;
}

} // namespace sendora
