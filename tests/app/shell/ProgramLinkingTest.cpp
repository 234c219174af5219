// The program has the project's own shared libraries linked in (orvex_link_own_libraries) and so does this
// test program, which lies beside it in bin/: the component plugins must bind to its copy of the platform
// layer, and printing must find the print module beside it however it was started.
#include <platform/components/Component.h>
#include <platform/drawing/Printer.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <link.h>

#include <cstdlib>

namespace {

// The files the dynamic linker has loaded that lie in the program's own folder, the program itself left
// out (the loader gives it no name).
QStringList loadedFromTheProgramsFolder()
{
    QStringList files;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const QFileInfo file(QString::fromLocal8Bit(info->dlpi_name));
            if (info->dlpi_name[0] != '\0' && file.absolutePath() == QCoreApplication::applicationDirPath())
                static_cast<QStringList*>(found)->append(file.fileName());
            return 0;
        },
        &files);
    return files;
}

} // namespace

TEST(ProgramLinking, EveryComponentLoadsBoundToTheProgramsOwnCopyOfThePlatform)
{
    const QFileInfoList plugins =
        QDir(platform::componentsDirectory()).entryInfoList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    ASSERT_GE(plugins.size(), ORVEX_COMPONENT_COUNT) << qPrintable(platform::componentsDirectory());
    for (const QFileInfo& plugin : plugins) {
        SCOPED_TRACE(plugin.fileName().toStdString());
        QPluginLoader loader(plugin.absoluteFilePath());
        // Every symbol now, as the program loads them: one the program does not export fails here.
        loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        ASSERT_TRUE(loader.load()) << qPrintable(loader.errorString());
        EXPECT_NE(qobject_cast<platform::ComponentFactory*>(loader.instance()), nullptr);
    }
    // A plugin that brought the shared libraries along would hold a second copy of the layer's state.
    QStringList loaded = loadedFromTheProgramsFolder();
    loaded.removeAll(QStringLiteral("liborvex_printsupport.so")); // after a print in this process
    EXPECT_TRUE(loaded.isEmpty()) << qPrintable(loaded.join(u' '));
}

TEST(ProgramLinking, PrintsThroughTheModuleBesideTheProgramStartedByNameFromAnotherFolder)
{
    // In the child started below: print a page into the named file and end.
    if (const QString pdf = qEnvironmentVariable("ORVEX_TEST_PDF"); !pdf.isEmpty()) {
        platform::PrinterCanvas printer(pdf);
        printer.print(QStringLiteral("Orvex"));
        const bool printed = printer.endDoc();
        std::_Exit(printed && loadedFromTheProgramsFolder() == QStringList{"liborvex_printsupport.so"} ? 0 : 1);
    }
    // Started by name through the search path, from another folder, as a desktop launcher may: the
    // program's name alone then says nothing of where it lies.
    QTemporaryDir elsewhere;
    const QString pdf = elsewhere.filePath(QStringLiteral("page.pdf"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       QCoreApplication::applicationDirPath() + u':' + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("ORVEX_TEST_PDF"), pdf);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(elsewhere.path());
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --gtest_filter=\"$1\""),
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                 QStringLiteral("ProgramLinking.PrintsThroughTheModuleBesideTheProgramStartedByNameFromAnotherFolder")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray errors = child.readAllStandardError();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << errors.constData();
    EXPECT_EQ(child.exitCode(), 0) << errors.constData();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
}
