/*
 * Reads a record's judgements into a local matrix, derives the priorities and the consistency
 * ratio, and writes both back into column 0 of the same record. The judgement cells themselves are
 * left alone, so it can be run again after each change. The scale type selects the method, and it
 * must be the scale the cells are stored on.
 */
#include "CalPriorities.h"

#include "AhpScales.h"

#include <platform/core/Conversions.h>

#include <array>
#include <cmath>

namespace tolvane_ahp {

double RandomIndex(int n)
{
    // The zeros for n up to 2 make the caller skip the division and report ratio 0.
    static constexpr std::array<double, 10> ri{0, 0, 0, 0.52, 0.89, 1.12, 1.26, 1.36, 1.41, 1.46};
    return n >= 0 && n < static_cast<int>(ri.size()) ? ri[n] : 0.0;
}

void CalPriorities(PairCompRecord& record, int type)
{
    const int n = record.elementCount();
    if (n == 0) {
        record.Element(0, 0) = Variant(0.0);
        return;
    }
    if (n == 1) {
        // One element takes the whole weight; there is nothing to be inconsistent with.
        record.Element(1, 0) = Variant(1.0);
        record.Element(0, 0) = Variant(0.0);
        return;
    }

    std::array<std::array<double, MaxElements + 1>, MaxElements + 1> a{};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            a[i][j] = platform::tryCDbl(record.Element(i, j)).value_or(0.0);

    std::array<double, MaxElements + 1> p{};
    double cr = 0.0;
    if (type != AdditiveScale) {
        std::array<double, MaxElements + 1> r{};
        for (int i = 1; i <= n; ++i)
            r[i] = 1.0;
        // Starting at 1 lets the first pass use the vector of ones undivided. For three elements
        // all judged equal, lambda runs 5.196, 3, 3 and the loop stops on the third pass with
        // ratio 0.
        double lambdaPrev = 1.0;
        double lambda = 0.0;
        int passes = 0;
        for (;;) {
            for (int i = 1; i <= n; ++i)
                p[i] = r[i] / lambdaPrev;
            for (int i = 1; i <= n; ++i) {
                double sum = 0.0;
                for (int j = 1; j <= n; ++j)
                    sum += a[i][j] * p[j];
                r[i] = sum;
            }
            double squares = 0.0;
            for (int i = 1; i <= n; ++i)
                squares += r[i] * r[i];
            lambda = std::sqrt(squares);
            ++passes;
            if (passes > 100)
                break;
            if (std::fabs(lambdaPrev - lambda) < 0.0001)
                break;
            lambdaPrev = lambda;
        }
        const double ci = (lambda - n) / (n - 1);
        const double ri = RandomIndex(n);
        cr = ri != 0.0 ? ci / ri : 0.0;
    }

    // The geometric means replace the vector left by the iteration, which on this scale serves the
    // ratio only. A row 1, 2, 4 has product 8 and mean 2.
    if (type == MultiplicativeScale) {
        for (int i = 1; i <= n; ++i) {
            double product = 1.0;
            for (int j = 1; j <= n; ++j)
                product *= a[i][j];
            p[i] = std::exp(std::log(product) / n);
        }
    } else if (type == AdditiveScale) {
        for (int i = 1; i <= n; ++i) {
            double sum = 0.0;
            for (int j = 1; j <= n; ++j)
                sum += a[i][j];
            // A row 0, 1, 2 has mean 1 and gives 1.414 before normalising.
            p[i] = std::pow(std::sqrt(2.0), sum / n);
        }
    }

    double total = 0.0;
    for (int i = 1; i <= n; ++i)
        total += p[i];
    for (int i = 1; i <= n; ++i)
        record.Element(i, 0) = Variant(p[i] / total);
    record.Element(0, 0) = Variant(cr);
}

} // namespace tolvane_ahp
