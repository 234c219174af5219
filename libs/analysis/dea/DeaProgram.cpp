/*
 * Fills the matrix, right-hand side, signs and objective of one alternative's DEA program.
 * BuildDeaProgram returns a fresh program, whereas LayOutDeaProgram overwrites an existing one and
 * resets each field, so nothing from an earlier solve remains.
 */
#include "DeaProgram.h"

#include <cstddef>

namespace simplo {

DeaProgram BuildDeaProgram(const std::vector<std::vector<double>>& benefit,
                           const std::vector<std::vector<double>>& cost, int evaluated, bool variableReturns)
{
    DeaProgram p;
    LayOutDeaProgram(p, benefit, cost, evaluated, variableReturns);
    return p;
}

void LayOutDeaProgram(DeaProgram& p, const std::vector<std::vector<double>>& benefit,
                      const std::vector<std::vector<double>>& cost, int evaluated, bool variableReturns)
{
    // Both tables need at least one row and the same number of rows, and evaluated must index one
    // of them; the first rows set the column counts.
    const auto alternatives = benefit.size();
    const auto nb = benefit.front().size();
    const auto nc = cost.front().size();
    const std::size_t columns = nb + nc + (variableReturns ? 2 : 0);
    const auto a = static_cast<std::size_t>(evaluated);

    p.NRealVar = static_cast<int>(columns);
    p.NConstraints = static_cast<int>(alternatives + 1);
    p.MatrixA.resize(alternatives + 1);
    // The solver appends a slack column per "<=" row: the rows are made with room for them, so that
    // growing them allocates nothing.
    for (auto& row : p.MatrixA) {
        row.reserve(columns + alternatives);
        row.assign(columns, 0.0);
    }
    p.VectorB.assign(alternatives + 1, 0.0);
    p.ConstraintSigns.assign(alternatives + 1, 1);
    p.VectorC.assign(columns, 0.0);

    for (std::size_t i = 0; i < alternatives; ++i) {
        auto& row = p.MatrixA[i];
        for (std::size_t v = 0; v < nb; ++v)
            row[v] = benefit[i][v];
        for (std::size_t w = 0; w < nc; ++w)
            row[nb + w] = -cost[i][w];
        // u0 may take either sign, so it is split into two columns whose difference is its value.
        // With 2 benefit and 2 cost corners they are columns 4 and 5.
        if (variableReturns) {
            row[nb + nc] = -1.0;
            row[nb + nc + 1] = 1.0;
        }
    }
    for (std::size_t w = 0; w < nc; ++w)
        p.MatrixA[alternatives][nb + w] = cost[a][w];
    p.VectorB[alternatives] = 1.0;
    p.ConstraintSigns[alternatives] = 0;

    // The objective is the evaluated alternative's weighted benefit minus u0, with every sign
    // reversed; the u0 columns below must keep matching signs.
    for (std::size_t v = 0; v < nb; ++v)
        p.VectorC[v] = -benefit[a][v];
    if (variableReturns) {
        p.VectorC[nb + nc] = 1.0;
        p.VectorC[nb + nc + 1] = -1.0;
    }
}

} // namespace simplo
