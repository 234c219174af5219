// The printer into a named PDF file, read back with poppler's pdftotext and pdftoppm.
#include <platform/drawing/Printer.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

using namespace platform;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page; pdftotext ends every page with a form feed.
QStringList pageTexts(const QString& pdf)
{
    QStringList pages = run("pdftotext", {"-layout", pdf, "-"}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The left edge, in points, of the first word `word` on the first page (pdftotext -bbox).
double wordLeft(const QString& pdf, const QString& word)
{
    const QString html = run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(word));
    const auto m = re.match(html);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

} // namespace

TEST(Printer, PagesAndTextsReachTheFileInOrder)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    PrinterCanvas printer(pdf);
    EXPECT_EQ(printer.page(), 1);

    printer.setFontName("Times New Roman");
    printer.setFontSize(14);
    printer.setCurrentX(800);
    printer.setCurrentY(800);
    printer.print("Orvex Analysis Report -- Page: ", PrintEnd::Keep);
    printer.print(QString::number(printer.page()));
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 0);
    printer.setFontName("Arial");
    printer.setFontSize(10);
    printer.print("Second page body");
    ASSERT_TRUE(printer.endDoc()) << printer.lastError().toStdString();
    EXPECT_EQ(printer.page(), 1);

    const QStringList pages = pageTexts(pdf);
    ASSERT_EQ(pages.size(), 2) << pages.join("|").toStdString();
    EXPECT_TRUE(pages[0].contains("Orvex Analysis Report -- Page: 1")) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains("Second page"));
    EXPECT_TRUE(pages[1].contains("Second page body")) << pages[1].toStdString();
}

TEST(Printer, PositionsAreTwipsOnThePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("twips.pdf");
    PrinterCanvas printer(pdf);
    EXPECT_EQ(printer.scaleMode(), ScaleMode::Twips);
    // The printable area lies inside the sheet.
    EXPECT_GT(printer.scaleWidth(), 0.5 * printer.width());
    EXPECT_LE(printer.scaleWidth(), printer.width());
    EXPECT_LE(printer.scaleHeight(), printer.height());

    printer.setFontName("Arial");
    printer.setFontSize(10);
    printer.setCurrentX(1440);
    printer.setCurrentY(1440);
    printer.print("Alpha");
    printer.setCurrentX(2880); // one inch, 72 points, further right
    printer.setCurrentY(1440);
    printer.print("Omega");
    // A filled box from 2 to 3 inches across and down.
    printer.line({2880, 2880}, {4320, 4320}, 0x000000, LineForm::FilledBox);
    ASSERT_TRUE(printer.endDoc());

    const double alpha = wordLeft(pdf, "Alpha");
    const double omega = wordLeft(pdf, "Omega");
    ASSERT_GT(alpha, 0);
    EXPECT_NEAR(omega - alpha, 72.0, 0.5);

    // Rendered at 72 dots per inch a pixel is a point: the box's middle is dark, beside it is white. The
    // printable area starts at the left edge of "Alpha" less one inch.
    const QString stem = dir.filePath("page");
    run("pdftoppm", {"-r", "72", "-gray", "-png", "-singlefile", pdf, stem});
    const QImage page(stem + ".png");
    ASSERT_FALSE(page.isNull());
    const double originX = alpha - 72;
    const QString bbox = run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    const QRegularExpression re(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>Alpha</word>"));
    const auto m = re.match(bbox);
    ASSERT_TRUE(m.hasMatch());
    const double originY = m.captured(1).toDouble() - 72; // the text's top is near its print position
    EXPECT_LT(qGray(page.pixel(int(originX + 180), int(originY + 180))), 64);
    EXPECT_GT(qGray(page.pixel(int(originX + 180), int(originY + 240))), 192);
    EXPECT_GT(qGray(page.pixel(int(originX + 100), int(originY + 180))), 192);
}

// A tab column is the average character width of the classic definition: for Arial (or a font with its
// metrics) 904 / 2048 of the size, so column 90 of Arial 10 lies 89 x 4.414 points right of column 1, and
// a heading there still fits on the page.
TEST(Printer, TabColumnsUseTheClassicAverageCharacterWidth)
{
    const QString family = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    if (family != QLatin1String("Arial") && family != QLatin1String("Liberation Sans"))
        GTEST_SKIP() << "no font with Arial's metrics: " << family.toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("columns.pdf");
    PrinterCanvas printer(pdf);
    printer.setFontName("Arial");
    printer.setFontSize(10);
    printer.setCurrentY(1440);
    printer.tab(1);
    printer.print("Alternatives", PrintEnd::Keep);
    printer.tab(90);
    printer.print("Overall Values");
    ASSERT_TRUE(printer.endDoc());
    // The words' boxes start at their first glyph's ink: "O" and "A" differ by about half a point there.
    EXPECT_NEAR(wordLeft(pdf, "Overall") - wordLeft(pdf, "Alternatives"), 89 * 904.463 / 2048 * 10, 1.5);
    EXPECT_TRUE(pageTexts(pdf).value(0).contains("Overall Values")) << pageTexts(pdf).value(0).toStdString();
}

TEST(Printer, LandscapeTurnsThePage)
{
    QTemporaryDir dir;
    PrinterCanvas printer(dir.filePath("landscape.pdf"));
    const double w = printer.width();
    const double h = printer.height();
    ASSERT_GT(h, w);
    printer.setOrientation(PrinterOrientation::Landscape);
    EXPECT_DOUBLE_EQ(printer.width(), h);
    EXPECT_DOUBLE_EQ(printer.height(), w);
    EXPECT_GT(printer.scaleWidth(), printer.scaleHeight());
    printer.print("Wide");
    ASSERT_TRUE(printer.endDoc());
    EXPECT_TRUE(run("pdfinfo", {dir.filePath("landscape.pdf")}).contains(
        QRegularExpression(QStringLiteral("Page size:\\s+(8[0-9][0-9])[.0-9]* x (5[0-9][0-9])"))));
}

TEST(Printer, KillDocLeavesNothingAndTheNextDocumentStartsAfresh)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("killed.pdf");
    PrinterCanvas printer(pdf);
    printer.print("Never printed");
    printer.newPage();
    printer.killDoc();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(printer.page(), 1);

    printer.print("Printed");
    ASSERT_TRUE(printer.endDoc());
    const QStringList pages = pageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Printed"));
}

TEST(Printer, WithoutAPrinterTheChosenPdfFileReceivesTheDocument)
{
    if (PrinterCanvas::hasDefaultPrinter())
        GTEST_SKIP() << "this machine has a default printer";
    QTemporaryDir dir;
    int asked = 0;
    QString answer = dir.filePath("chosen.pdf");
    PrinterCanvas printer([&] {
        ++asked;
        return answer;
    });
    EXPECT_EQ(asked, 0); // nothing is asked before there is something to print
    printer.print("To the chosen file");
    printer.print("Same document");
    ASSERT_TRUE(printer.endDoc());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(pageTexts(answer).value(0).contains("To the chosen file")) << pageTexts(answer).join("|").toStdString();

    // Declining the file cancels the document: its output is dropped and EndDoc says it failed.
    answer.clear();
    printer.print("Dropped");
    printer.newPage();
    printer.print("Dropped too");
    EXPECT_FALSE(printer.endDoc());
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(printer.lastError().isEmpty());
    EXPECT_EQ(printer.page(), 1);
}

TEST(Printer, WithoutAPrinterTheUserNamesTheFileInTheSaveDialog)
{
    if (PrinterCanvas::hasDefaultPrinter())
        GTEST_SKIP() << "this machine has a default printer";
    QTemporaryDir dir;
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    ui.answerSave(dir.filePath("asked.pdf"));
    ui.cancelDialog(ScriptedUi::DialogKind::Save);

    PrinterCanvas printer;
    printer.print("Chosen in the dialog");
    ASSERT_TRUE(printer.endDoc());
    ASSERT_EQ(ui.fileDialogs().size(), 1u);
    EXPECT_TRUE(ui.fileDialogs()[0].filter.contains("*.pdf"));
    EXPECT_TRUE(pageTexts(dir.filePath("asked.pdf")).value(0).contains("Chosen in the dialog"));

    printer.print("Cancelled");
    EXPECT_FALSE(printer.endDoc());
    EXPECT_EQ(ui.fileDialogs().size(), 2u);
}

TEST(Printer, AnUnwritableFileFailsWithAMessage)
{
    PrinterCanvas printer(QStringLiteral("/nonexistent-folder/out.pdf"));
    printer.print("Nowhere");
    EXPECT_FALSE(printer.endDoc());
    EXPECT_TRUE(printer.lastError().contains("/nonexistent-folder/out.pdf"));
}

TEST(Printer, HatchesKeepTheirScreenSpacingOnPaper)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("hatch.pdf");
    PrinterCanvas printer(pdf);
    printer.setFillStyle(FillStyle::HorizontalLine);
    printer.setFillColor(0x000000);
    printer.line({1440, 1440}, {2880, 2880}, 0xFFFFFF, LineForm::Box); // a white outline: only the hatch shows
    ASSERT_TRUE(printer.endDoc());

    // At 96 dots per inch a page pixel is a screen pixel: hatch lines are 8 apart, as in a picture box.
    const QString stem = dir.filePath("hatch");
    run("pdftoppm", {"-r", "96", "-gray", "-png", "-singlefile", pdf, stem});
    const QImage page(stem + ".png");
    ASSERT_FALSE(page.isNull());
    // Scan a column through the box (its middle is 1.5 inches = 144 pixels right of the printable area,
    // which starts within an inch of the sheet's edge) and count the dark runs over the 96 rows.
    int best = 0;
    for (int x = 150; x < 240; x += 15) {
        int runs = 0;
        bool dark = false;
        for (int y = 0; y < page.height(); ++y) {
            const bool d = qGray(page.pixel(x, y)) < 128;
            runs += d && !dark ? 1 : 0;
            dark = d;
        }
        best = std::max(best, runs);
    }
    EXPECT_GE(best, 10);
    EXPECT_LE(best, 14);
}

TEST(Printer, PrintFormPutsTheWindowImageOnThePage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("form.pdf");
    QWidget window;
    window.resize(192, 96); // two inches by one at the screen's 96 dots per inch
    window.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::red);
    window.setPalette(palette);

    Printer().setOutputFile(pdf);
    ASSERT_TRUE(PrintForm(window)) << Printer().lastError().toStdString();
    Printer().setOutputFile(QString());

    // At 96 dots per inch the page shows the red window at its own size near the top-left corner.
    const QString stem = dir.filePath("form");
    run("pdftoppm", {"-r", "96", "-png", "-singlefile", pdf, stem});
    const QImage page(stem + ".png");
    ASSERT_FALSE(page.isNull());
    QRect red;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (const QColor c = page.pixelColor(x, y); c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red |= QRect(x, y, 1, 1); // near red: the image may be stored with lossy compression
    EXPECT_NEAR(red.width(), 192, 2);
    EXPECT_NEAR(red.height(), 96, 2);
    EXPECT_LT(red.left(), 96);
    EXPECT_LT(red.top(), 96);
}

// A job whose output is chosen first: the question before anything is drawn, its cancel told apart from a
// job that fails, and the file named for that one job only.
TEST(Printer, JobAsksForItsFileFirstAndTellsACancelFromAFailure)
{
    QTemporaryDir dir;
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    PrinterCanvas::setPrintersHidden(true);
    const QString proposed = dir.filePath("Car.pdf");

    struct Case {
        const char* what;
        QString answer; // empty: the save dialog is cancelled
        PrintJobOutcome outcome;
    };
    const Case cases[] = {
        {"cancelled", QString(), PrintJobOutcome::Cancelled},
        {"a folder named", dir.path(), PrintJobOutcome::Failed},
        {"a file named", dir.filePath("named.pdf"), PrintJobOutcome::Printed},
    };
    PrinterCanvas printer;
    for (const Case& c : cases) {
        if (c.answer.isEmpty())
            ui.cancelDialog(ScriptedUi::DialogKind::Save);
        else
            ui.answerSave(c.answer);
        if (c.outcome == PrintJobOutcome::Failed)
            ui.answerMessage(vbOK);
        bool drawn = false;
        const PrintJobOutcome outcome = RunPrintJob(
            printer,
            [&] {
                drawn = true;
                printer.print("Report line");
            },
            proposed);
        EXPECT_EQ(outcome, c.outcome) << c.what;
        EXPECT_EQ(drawn, c.outcome != PrintJobOutcome::Cancelled) << c.what;
        const FileDialogRequest& asked = ui.fileDialogs().back();
        EXPECT_EQ(asked.title, "Print to PDF File") << c.what;
        EXPECT_EQ(asked.filter, "PDF Files (*.pdf)|*.pdf") << c.what;
        EXPECT_EQ(asked.fileName, "Car.pdf") << c.what;
        EXPECT_EQ(QDir(asked.initialDir), QDir(dir.path())) << c.what;
        EXPECT_TRUE(asked.flags & cdlOFNOverwritePrompt) << c.what;
        // The next job asks again.
        EXPECT_TRUE(printer.namedOutputFile().isEmpty()) << c.what;
    }
    ASSERT_EQ(ui.messages().size(), 1u);
    // The folder named in place of a file is reported as a file the program could not write.
    EXPECT_EQ(ui.messages()[0].text, "The file " + QDir::toNativeSeparators(dir.path()) + " cannot be saved: is a directory.");
    EXPECT_EQ(ui.messages()[0].icon, vbExclamation);
    EXPECT_EQ(ui.messages()[0].title, "Orvex");
    EXPECT_TRUE(pageTexts(dir.filePath("named.pdf")).value(0).contains("Report line"));
    PrinterCanvas::setPrintersHidden(false);
}

// The other faces the printouts use keep the classic average too (Arial bold 983 and Times New Roman 821
// units of 2048 to the em), and columnX names the place Tab goes to.
TEST(Printer, ColumnsOfTheOtherFacesAndWhereTabGoes)
{
    struct Case {
        const char* face;
        double points;
        bool bold;
        double unitsPerEm; // the classic average in 2048ths of the em
    };
    const Case cases[] = {{"Arial", 10, true, 983}, {"Times New Roman", 14, false, 821}, {"Arial", 8, false, 904}};
    QTemporaryDir dir;
    PrinterCanvas printer(dir.filePath("tabs.pdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + (c.bold ? " bold " : " ") + std::to_string(c.points));
        printer.setFont(CanvasFont{QString::fromLatin1(c.face), c.points, c.bold});
        const double column = c.unitsPerEm / 2048.0 * c.points * 20; // twips
        printer.setCurrentX(0);
        printer.tab(91);
        EXPECT_NEAR(printer.currentX(), 90 * column, 90 * column * 0.01);
        EXPECT_DOUBLE_EQ(printer.columnX(91), printer.currentX());
    }
    printer.killDoc();
}

TEST(Printer, QtsPrintSupportIsLoadedWithTheFirstPrinterNotWithTheProgram)
{
    // Run in a fresh process of its own (the test program started again for this test alone): in this one
    // another test may already have made a printer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto loaded = [] { return dlopen("libQt6PrintSupport.so.6", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
    EXPECT_EXIT(
        {
            const bool atStart = loaded();
            QTemporaryDir dir;
            PrinterCanvas printer(dir.filePath(QStringLiteral("p.pdf")));
            printer.print(QStringLiteral("x"));
            const bool printed = printer.endDoc() && QFile::exists(dir.filePath(QStringLiteral("p.pdf")));
            std::_Exit((atStart ? 1 : 0) | (loaded() ? 0 : 2) | (printed ? 0 : 4));
        },
        testing::ExitedWithCode(0), "");
}
