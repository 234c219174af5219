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
