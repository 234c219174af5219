// The component library Curvana: makes CurvanaDll objects for the main program's registry.
#include <CurvanaDllObject.h>

#include <platform/components/Component.h>

#include <QObject>

namespace {

class CurvanaFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Curvana.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override
    {
        return std::make_shared<curvana::CurvanaDllObject>();
    }
};

} // namespace

#include "CurvanaPlugin.moc"
