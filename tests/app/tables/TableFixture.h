// A document window in the running main window, with a small decision of its own (alternatives, attributes
// and their orientations set in its records), and keys typed as a user types them: each press goes to the
// control that has the focus at that moment, and so does each release.
#pragma once

#include <MainWindowHarness.h>
#include <ScoreMessages.h>

#include <state/DocSlots.h>
#include <state/WorkflowStage.h>

#include <platform/controls/TextBox.h>
#include <platform/core/Variant.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace tabletest {

struct Attribute {
    const char* name;
    const char* orientation; // "0" benefit, "1" cost
};

using harness::ProtectedText;
using harness::RebuildText;

struct TableFixture {
    harness::MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    platform::FlexGrid& grid = *window.gridDTScores;

    TableFixture()
    {
        app.main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app.main));
        state::PasteTargetKind = state::PasteTarget::None;
    }
    ~TableFixture() { state::PasteTargetKind = state::PasteTarget::None; }

    // The document's alternatives and attributes, every score Empty.
    void describe(std::initializer_list<const char*> alternatives, std::initializer_list<Attribute> attributes)
    {
        common::DecisionRecords& r = doc.records;
        int a = 0;
        for (const char* name : alternatives)
            r.DocAlternatives.AltName[a++] = QString::fromUtf8(name);
        int j = 0;
        for (const Attribute& attribute : attributes) {
            r.DocAttributes.AttName[j] = QString::fromUtf8(attribute.name);
            r.DocAttributes.AttProperty[j++] = QString::fromLatin1(attribute.orientation);
        }
        r.DecisionFileHeader.AltNum = static_cast<common::Integer>(a);
        r.DecisionFileHeader.AttNum = static_cast<common::Integer>(j);
        for (int alt = 0; alt < common::MaxAlternatives; ++alt)
            for (int att = 0; att < common::MaxAttributes; ++att)
                r.DocScores.AltPScore(alt, att) = platform::Variant();
    }

    void score(int alternative, int attribute, const platform::Variant& value)
    {
        doc.records.DocScores.AltPScore(alternative, attribute) = value;
    }
    platform::Variant score(int alternative, int attribute) const
    {
        return doc.records.DocScores.AltPScore(alternative, attribute);
    }
    int stage() const { return doc.records.DocStatus.WorkflowStage; }

    // Process > Set Table Layout, with the decision table's grid focused afterwards and the document
    // unmodified, ready for typing.
    void setTableLayout()
    {
        window.menus.click(QStringLiteral("mnuPSetLayout"));
        QApplication::processEvents();
    }
    void readyToType(int row, int col)
    {
        grid.setFocus();
        QApplication::processEvents();
        grid.setRow(row);
        grid.setCol(col);
        doc.state.IsModified = false;
    }

    static QWidget* focused()
    {
        QWidget* widget = QApplication::focusWidget();
        EXPECT_NE(widget, nullptr);
        return widget;
    }
    // One key, pressed and released where the focus is at each moment.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(focused(), key, modifiers);
        QTest::keyRelease(focused(), key, modifiers);
    }
    static void type(const char* text)
    {
        for (const char* c = text; *c; ++c) {
            QTest::keyPress(focused(), *c);
            QTest::keyRelease(focused(), *c);
        }
    }

    // The messages shown, with their beeps.
    void expectMessages(std::initializer_list<std::pair<QString, int>> shown, const QString& title = QStringLiteral("Orvex"))
    {
        ASSERT_EQ(app.ui.messages().size(), shown.size());
        std::size_t k = 0;
        for (const auto& [text, style] : shown) {
            const auto& message = app.ui.messages()[k++];
            EXPECT_EQ(message.text, text);
            EXPECT_EQ(message.buttons + message.icon + message.defaultButton, style);
            EXPECT_EQ(message.title, title);
        }
        EXPECT_EQ(app.ui.beeps(), static_cast<int>(shown.size()));
    }
};

} // namespace tabletest
