/*
 * Loads a form, then centres it only if it is loaded afterwards.
 */
#include "Center.h"

#include <platform/forms/Form.h>

namespace common {

void Center(platform::Form& form)
{
    form.load();
    if (form.isLoaded())
        form.center();
}

} // namespace common
