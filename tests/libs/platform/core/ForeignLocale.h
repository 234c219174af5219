// Runs a test body under the "C" locale and again under German (decimal comma, "." for thousands) in
// both Qt and the C library, to show that number texts do not follow the user's locale.
#pragma once

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace testsupport {

// Activates a German C-library locale, building one with localedef into a temporary folder when the
// machine has none installed. Returns false when neither works (the Qt half of the check still runs).
inline bool activateGermanCLocale()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_ALL, name))
            return true;

    static std::unique_ptr<QTemporaryDir> built;
    if (!built) {
        built = std::make_unique<QTemporaryDir>();
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (!built->isValid() || localedef.isEmpty())
            return false;
        QProcess::execute(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                      QStringLiteral("UTF-8"), built->filePath(QStringLiteral("de_DE.UTF-8"))});
    }
    ::setenv("LOCPATH", QDir::toNativeSeparators(built->path()).toLocal8Bit().constData(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

inline void inCAndGermanLocales(const std::function<void()>& body)
{
    {
        SCOPED_TRACE("locale C");
        body();
    }
    {
        SCOPED_TRACE("locale de_DE");
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const bool cLocale = activateGermanCLocale();
        if (!cLocale)
            std::fprintf(stderr, "note: no German C-library locale here; only Qt's default locale is German\n");
        else {
            // The C library really writes a decimal comma now.
            char probe[16];
            std::snprintf(probe, sizeof probe, "%.1f", 1.5);
            EXPECT_STREQ(probe, "1,5");
        }
        body();
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(previous);
    }
}

} // namespace testsupport
