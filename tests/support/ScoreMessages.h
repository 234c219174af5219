// The texts of the one refusal and the one question that every change of the decision table's scores
// passes, as the tests of the Edit commands and of the tables expect them.
#pragma once

#include <QString>

namespace harness {

inline const QString ProtectedText = QStringLiteral(
    "The performance scores of the alternatives are under protection!\r"
    "If you want to change some scores, please unlock the decision table by clicking UNPROTECT PERFORMANCE "
    "SCORES item in the TOOLS menu.");
inline const QString RebuildText =
    QStringLiteral("You have to rebuild the decision table if you add a new alternative.\r Do you want to continue?");

} // namespace harness
