// What the program's runs of the DEA sensitivity wizard share: a decision opened with File > Open, the
// wizard's modal form found by its caption, and a form's button by its caption.
#pragma once

#include <MainWindowHarness.h>

#include <shell/DocumentWindows.h>

#include <platform/controls/Buttons.h>

#include <QApplication>

namespace hosting::test {

inline document::frmTemplate* openWithFileOpen(harness::MainWindowHarness& app, const QString& path)
{
    app.ui.answerOpen(path);
    app.main->menus().click(QStringLiteral("mnuFOpen"));
    QApplication::processEvents();
    return document::ActiveDocumentWindow();
}

inline QWidget* modalTitled(const QString& title)
{
    QWidget* w = QApplication::activeModalWidget();
    return w && w->windowTitle() == title ? w : nullptr;
}

inline platform::CommandButton* button(QWidget& form, const QString& caption)
{
    for (auto* b : form.findChildren<platform::CommandButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

} // namespace hosting::test
