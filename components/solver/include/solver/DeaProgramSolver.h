// The solver object as a DEA run calls it (dea::ProgramSolver): the settings before every program, then
// the program; a program is refused when there is no solver object.
#pragma once

#include "clsSimplo.h"

#include <analysis/dea/DeaRun.h>

#include <memory>

namespace simplo {

// solver is read at every program, so the caller may replace its object; it must outlive the callable.
inline dea::ProgramSolver SolveWith(const std::shared_ptr<clsSimplo>& solver)
{
    return [&solver](const common::SolverSettings& settings, DeaProgram& program, platform::Variant& ObjVal,
                     std::vector<double>& X) -> int {
        if (!solver)
            return Refused;
        solver->SimploSettings(settings.IterationTimes, settings.ZeroApproxVal);
        return solver->Simplo_SimplexMethodInput(program.NRealVar, program.NConstraints, program.MatrixA,
                                                 program.VectorB, program.ConstraintSigns, program.VectorC,
                                                 ObjVal, X);
    };
}

} // namespace simplo
