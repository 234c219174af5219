// Value-focused DEA programs in multiplier form, laid out as the DEA callers build them for the solver:
// columns lambda (benefit corners), then mu (cost corners), then for variable returns to scale u0 as
// u0+ and u0-; rows 0..A-1 "<=" 0, row A "=" 1 normalising the evaluated alternative's costs.
#pragma once

#include <vector>

namespace simplo {

struct DeaProgram {
    int NRealVar = 0;
    int NConstraints = 0;
    std::vector<std::vector<double>> MatrixA;
    std::vector<double> VectorB;
    std::vector<int> ConstraintSigns;
    std::vector<double> VectorC;
};

// benefit[i][p] and cost[i][q]: aggregated values of alternative i at benefit corner p and cost corner q.
DeaProgram BuildDeaProgram(const std::vector<std::vector<double>>& benefit,
                           const std::vector<std::vector<double>>& cost, int evaluated, bool variableReturns);

// The same layout written into `program`, whose storage is reused: a caller solving many programs of
// one size (the solver rewrites what it is given) lays each out without allocating.
void LayOutDeaProgram(DeaProgram& program, const std::vector<std::vector<double>>& benefit,
                      const std::vector<std::vector<double>>& cost, int evaluated, bool variableReturns);

} // namespace simplo
