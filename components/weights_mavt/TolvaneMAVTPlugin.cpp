// The component library Tolvane_MAVT: makes Tlv_MAVT objects for the main program's registry.
#include <Tlv_MAVTObject.h>

#include <platform/components/Component.h>

#include <QObject>

namespace {

class TolvaneMAVTFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Tolvane_MAVT.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override
    {
        return std::make_shared<tolvane::Tlv_MAVTObject>();
    }
};

} // namespace

#include "TolvaneMAVTPlugin.moc"
