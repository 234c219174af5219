// The linear-programming solver component Simplo, as hosts see it.
//
//     std::shared_ptr<clsSimplo> mSimplo = platform::CreateObject<clsSimplo>(clsSimploClassId);
//     mSimplo->SimploSettings(IterationTimes, ZeroApproxVal);   // before every program
//     mSimplo->Simplo_SimplexMethodInput(n, m, MatrixA, VectorB, ConstraintSigns, VectorC, ObjVal, X);
//
// Simplo_SimplexMethodInput minimises VectorC·X over X >= 0 subject to row i of MatrixA (a vector of
// rows) against VectorB(i): ConstraintSigns(i) 1 "<=", -1 ">=", anything else "=". It changes the
// caller's arrays, so every program is built afresh:
// - each "<=" or ">=" row gets a column (+1 slack or -1 surplus, in row order) appended to MatrixA, a 0
//   appended to VectorC, and its sign code set to 0; X becomes that many zeros;
// - a redundant row found between the phases is removed by moving the later rows of MatrixA and VectorB
//   up one place (the last row keeps its old contents);
// - on Optimal, ObjVal holds the minimum as a double and X the value of every column; on Unbounded
//   found in phase 2 ObjVal holds the objective of the last basis; otherwise ObjVal is not touched.
// The settings (iteration limit of each phase, tolerance of the entering test) belong to the calling
// thread and are shared by every object in it; before the thread's first SimploSettings both are 0,
// and every solve stops at the iteration limit with a message.
#pragma once

#include "SimploResult.h"

#include <solver/SimploClassId.h>

#include <platform/components/Component.h>
#include <platform/core/Events.h>
#include <platform/core/Variant.h>

#include <vector>

// The events of clsSimplo. Declared for hosts that attach to the object; the solver never raises them.
struct clsSimploEvents {
    virtual ~clsSimploEvents() = default;
    virtual void LoadSimplo() = 0;
    virtual void UnloadSimplo() = 0;
};

class clsSimplo : public platform::ComponentObject {
public:
    virtual platform::EventConnection Advise(clsSimploEvents& sink) = 0;

    // Solves one program; returns a simplo::Result.
    virtual int Simplo_SimplexMethodInput(int NRealVar, int NConstraints, std::vector<std::vector<double>>& MatrixA,
                                          std::vector<double>& VectorB, std::vector<int>& ConstraintSigns,
                                          std::vector<double>& VectorC, platform::Variant& ObjVal,
                                          std::vector<double>& X) = 0;

    // Stores the calling thread's settings, unchecked.
    virtual void SimploSettings(int Itr, const double& ZeroVal) = 0;
};
