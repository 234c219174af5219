// The component library Tolvane_DEA: makes Tlv_DEA objects for the main program's registry.
#include <Tlv_DEAObject.h>

#include <platform/components/Component.h>

#include <QObject>

namespace {

class TolvaneDEAFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Tolvane_DEA.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override
    {
        return std::make_shared<tlvdea::Tlv_DEAObject>();
    }
};

} // namespace

#include "TolvaneDEAPlugin.moc"
