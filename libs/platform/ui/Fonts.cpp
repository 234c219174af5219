#include "Fonts.h"

#include <QFont>

namespace platform {

void installFontSubstitutions()
{
    // Liberation Sans has Arial's metrics, which are close to MS Sans Serif's at the small sizes the
    // forms use; the desktop's default sans face (DejaVu) is wider and wraps designed captions.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

} // namespace platform
