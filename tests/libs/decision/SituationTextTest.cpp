/*
 * Checks how makeSituationText ends a text: up to 4096 characters get a three-character mark,
 * longer ones are cut to 4096 and get "..." instead. The second test feeds results back in, since
 * a stored text must come out unchanged however often it is saved.
 */
#include <decision/DecisionRecords.h>

#include <gtest/gtest.h>

using namespace common;

TEST(SituationText, KeepsUpTo4096CharactersWithTheCurrencyMark)
{
    const QString mark = QStringLiteral(" \u00A4 ");
    EXPECT_EQ(makeSituationText(QString()), mark);
    EXPECT_EQ(makeSituationText(QString()).size(), 3);
    EXPECT_EQ(makeSituationText(QStringLiteral("Buy a car.")), QStringLiteral("Buy a car.") + mark);

    const QString exact(4096, QLatin1Char('a'));
    EXPECT_EQ(makeSituationText(exact), exact + mark);

    const QString over = exact + QLatin1Char('b');
    EXPECT_EQ(makeSituationText(over), exact + QStringLiteral("..."));
    EXPECT_EQ(makeSituationText(QString(5000, QLatin1Char('c'))).size(), 4099);
}

TEST(SituationText, AStoredCopySavedAgainKeepsItsOneMark)
{
    // The plain copy a document shows when its rich text is missing goes through the next save unchanged.
    const QString mark = QStringLiteral(" \u00A4 ");
    const QString exact(4096, QLatin1Char('a'));
    // With the mark, 4094 characters become 4097 and 4096 become 4099. Both exceed the limit, so a
    // stored text would be cut if its mark were counted.
    for (const QString& typed : {QString(), QStringLiteral("Buy a car."), exact.left(4094), exact}) {
        SCOPED_TRACE(typed.size());
        const QString stored = makeSituationText(typed);
        EXPECT_EQ(makeSituationText(stored), stored);
        EXPECT_EQ(makeSituationText(makeSituationText(stored)), stored);
    }
    const QString cut = makeSituationText(exact + QLatin1Char('b'));
    EXPECT_EQ(makeSituationText(cut), cut);
    EXPECT_EQ(makeSituationText(QStringLiteral("a \u00A4")), QStringLiteral("a \u00A4") + mark)
        << "only the whole mark counts";
}
