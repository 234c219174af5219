// The component library Prilvane: makes PrilvaneDll objects for the main program's registry.
#include <PrilvaneDllObject.h>

#include <platform/components/Component.h>

#include <QObject>

namespace {

class PrilvaneFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Prilvane.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override
    {
        return std::make_shared<prilvane::PrilvaneDllObject>();
    }
};

} // namespace

#include "PrilvanePlugin.moc"
