/*
 * Checks the Hourglass guards through the application's override cursor, which shown() reads back.
 * A new guard puts up its pointer, the wait cursor unless another is given, and its end brings
 * back what the remaining guards ask for.
 */
#include <platform/ui/Hourglass.h>

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using platform::Hourglass;

namespace {

// The pointer the program shows: nullopt for the normal one (no override).
std::optional<Qt::CursorShape> shown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!cursor)
        return std::nullopt;
    return cursor->shape();
}

} // namespace

TEST(Hourglass, NestedGuardsRestoreTheOuterPointerAndFinallyTheNormalOne)
{
    ASSERT_EQ(shown(), std::nullopt);
    {
        Hourglass busy;
        EXPECT_EQ(shown(), Qt::WaitCursor);
        {
            Hourglass normal(Qt::ArrowCursor);
            EXPECT_EQ(shown(), Qt::ArrowCursor);
            {
                Hourglass inner;
                EXPECT_EQ(shown(), Qt::WaitCursor);
            }
            EXPECT_EQ(shown(), Qt::ArrowCursor);
        }
        EXPECT_EQ(shown(), Qt::WaitCursor);
    }
    EXPECT_EQ(shown(), std::nullopt);
}

TEST(Hourglass, GuardsEndingOutOfOrderLeaveNoPointerBehind)
{
    auto outer = std::make_unique<Hourglass>(Qt::WaitCursor);
    auto inner = std::make_unique<Hourglass>(Qt::ArrowCursor);
    // Ending the outer guard must take away its own wait cursor and not the topmost pointer, so
    // the arrow stays until inner ends too.
    outer.reset(); // the outer guard ends first
    EXPECT_EQ(shown(), Qt::ArrowCursor);
    inner.reset();
    EXPECT_EQ(shown(), std::nullopt);
}
