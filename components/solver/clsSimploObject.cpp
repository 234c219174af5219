// The component shell: clsSimplo over the core method, with the calling thread's settings and the
// platform's message box and beep. Each object keeps the method's working storage from one call to the
// next, so a caller solving program after program of one size allocates it once.
#include <solver/clsSimplo.h>
#include <SimplexCore.h>
#include "UserNotifier.h"
#include <mdlSimplo.h>

#include <QObject>

namespace simplo {
namespace {

class clsSimploObject final : public clsSimplo {
public:
    platform::EventConnection Advise(clsSimploEvents& sink) override { return events_.advise(sink); }

    int Simplo_SimplexMethodInput(int NRealVar, int NConstraints, std::vector<std::vector<double>>& MatrixA,
                                  std::vector<double>& VectorB, std::vector<int>& ConstraintSigns,
                                  std::vector<double>& VectorC, platform::Variant& ObjVal,
                                  std::vector<double>& X) override
    {
        UserNotifier notifier;
        return SolveRevisedSimplex(NRealVar, NConstraints, MatrixA, VectorB, ConstraintSigns, VectorC, ObjVal, X,
                                   mdlSimplo::CurrentSettings(), notifier, nullptr, &workspace_);
    }

    void SimploSettings(int Itr, const double& ZeroVal) override { mdlSimplo::StoreSettings(Itr, ZeroVal); }

private:
    platform::EventSource<clsSimploEvents> events_;
    SolveState workspace_;
};

} // namespace

class SimploFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Simplo.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override { return std::make_shared<clsSimploObject>(); }
};

} // namespace simplo

#include "clsSimploObject.moc"
