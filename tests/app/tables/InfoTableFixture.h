// A document window of the running main window with its value-judgement and results grids, the clock
// fixed at 15 December 2023 15:04:05, and a reading of one cell as the user sees it: text, alignment,
// boldness and colour.
#pragma once

#include <MainWindowHarness.h>

#include <state/DocSlots.h>
#include <state/DocumentState.h>
#include <state/MainFrame.h>
#include <state/WorkflowStage.h>

#include <platform/core/Clock.h>
#include <platform/core/Variant.h>
#include <platform/drawing/OleColor.h>
#include <platform/grid/FlexGrid.h>

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

namespace infotable {

inline constexpr platform::OleColor DarkRed = 192;
inline constexpr platform::OleColor Blue = 0xFF0000;
inline constexpr platform::OleColor Black = 0;
inline constexpr int Left = 1, Centre = 4, Right = 7;

inline const QString Mark = QString(QChar(0x00A4));
inline const QString BenefitCaption = QStringLiteral("BENEFIT-ORIENTED ATTRIBUTES");
inline const QString CostCaption = QStringLiteral("COST-ORIENTED ATTRIBUTES");
inline const QString RatioCaption = QStringLiteral("WEIGHT RATIOS");
inline const QString RegionCaption = QStringLiteral("THE VALUE PREFERENCE REGION");

// The texts of columns 0 to 3 of consecutive rows.
using RowTexts = std::vector<std::array<QString, 4>>;

// Rows from firstRow to the grid's last hold these texts in columns 0 to 3, empty where the list ends.
inline void expectTextsFrom(const platform::FlexGrid& grid, int firstRow, const RowTexts& rows)
{
    for (int row = firstRow; row < grid.rows(); ++row)
        for (int col = 0; col < 4; ++col) {
            const std::size_t k = static_cast<std::size_t>(row - firstRow);
            EXPECT_EQ(grid.textMatrix(row, col), k < rows.size() ? rows[k][static_cast<std::size_t>(col)] : QString())
                << row << "," << col;
        }
}

// Every column's width as the grid keeps it (whole pixels, in twips).
inline std::vector<double> widths(const platform::FlexGrid& grid)
{
    std::vector<double> w;
    for (int c = 0; c < grid.cols(); ++c)
        w.push_back(grid.colWidth(c));
    return w;
}

struct Look {
    QString text;
    int alignment;
    bool bold;
    platform::OleColor color;
    friend bool operator==(const Look&, const Look&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Look& l)
    {
        return out << '"' << l.text.toStdString() << "\" align " << l.alignment << (l.bold ? " bold" : " plain")
                   << " colour " << l.color;
    }
};

// The cell's look; the grid's current cell moves there and back.
inline Look look(platform::FlexGrid& grid, int row, int col)
{
    const int r = grid.row(), c = grid.col();
    grid.setRow(row);
    grid.setCol(col);
    Look l{grid.text(), grid.cellAlignment(), grid.cellFontBold(), grid.cellForeColor()};
    grid.setRow(r);
    grid.setCol(c);
    return l;
}

struct Cell {
    int row, col;
    Look look;
};

inline void expectCells(platform::FlexGrid& grid, const std::vector<Cell>& cells)
{
    for (const Cell& c : cells)
        EXPECT_EQ(look(grid, c.row, c.col), c.look) << c.row << "," << c.col;
}

// Records what the main window is asked to arrange, with the window's state at that moment, and the
// table panels brought forward in their order.
struct TabWitness final : state::MainFrame, QObject {
    explicit TabWitness(document::frmTemplate& w) : window(w), real(state::InstalledMainFrame())
    {
        state::InstallMainFrame(this);
        for (int k = 0; k < 5; ++k)
            window.Container[k]->installEventFilter(this);
    }
    ~TabWitness()
    {
        state::InstallMainFrame(real);
        for (int k = 0; k < 5; ++k)
            window.Container[k]->removeEventFilter(this);
    }
    platform::StatusBar* statusPanels() const override { return real->statusPanels(); }
    platform::Toolbar* toolbar(const QString& name) const override { return real->toolbar(name); }
    bool isCurrentDocument(const state::StageWindow& w) const override { return real->isCurrentDocument(w); }
    QWidget* toolbarStrip() const override { return real->toolbarStrip(); }
    platform::MdiMainWindow& workspace() override { return real->workspace(); }
    state::StageWindow* currentDocument() const override { return real->currentDocument(); }
    void ArrangeToolbars(int layout) override
    {
        arranged.push_back({layout, state::CurrentTableTab, frontPanel()});
        real->ArrangeToolbars(layout);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            for (int k = 0; k < 5; ++k)
                if (watched == window.Container[k])
                    raised.push_back(k);
        return false;
    }
    int frontPanel() const
    {
        const QObjectList& siblings = window.Container[0]->parentWidget()->children();
        int front = -1, at = -1;
        for (int k = 0; k < 5; ++k)
            if (const int i = static_cast<int>(siblings.indexOf(window.Container[k])); i > at) {
                at = i;
                front = k;
            }
        return front;
    }
    struct Arranged {
        int layout, currentTab, frontPanel;
        friend bool operator==(const Arranged&, const Arranged&) = default;
    };
    document::frmTemplate& window;
    state::MainFrame* real;
    std::vector<Arranged> arranged;
    std::vector<int> raised;
};

struct InfoTableFixture {
    harness::MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    common::DecisionRecords& r = doc.records;
    platform::FlexGrid& vj = *window.gridVJInfo;
    platform::FlexGrid& pc = *window.gridPCInfo;
    platform::ClockOverride clock{QDateTime(QDate(2023, 12, 15), QTime(15, 4, 5))};

    // Names and orientations of the attributes, AttNum set.
    void attributes(std::initializer_list<std::pair<const char*, const char*>> named)
    {
        int j = 0;
        for (const auto& [name, orientation] : named) {
            r.DocAttributes.AttName[j] = QString::fromUtf8(name);
            r.DocAttributes.AttProperty[j++] = QString::fromLatin1(orientation);
        }
        r.DecisionFileHeader.AttNum = static_cast<common::Integer>(j);
    }
    void alternatives(std::initializer_list<const char*> names)
    {
        int i = 0;
        for (const char* name : names)
            r.DocAlternatives.AltName[i++] = QString::fromUtf8(name);
        r.DecisionFileHeader.AltNum = static_cast<common::Integer>(i);
    }

    // Every cell's text, row by row, for comparing two fills.
    static std::vector<QString> texts(const platform::FlexGrid& grid)
    {
        std::vector<QString> all;
        for (int row = 0; row < grid.rows(); ++row)
            for (int col = 0; col < grid.cols(); ++col)
                all.push_back(grid.textMatrix(row, col));
        return all;
    }
    // The rows of the grid holding any text.
    static std::vector<int> rowsWithText(const platform::FlexGrid& grid)
    {
        std::vector<int> rows;
        for (int row = 0; row < grid.rows(); ++row)
            for (int col = 0; col < grid.cols(); ++col)
                if (!grid.textMatrix(row, col).isEmpty()) {
                    rows.push_back(row);
                    break;
                }
        return rows;
    }
};

} // namespace infotable
