// The component library Tolvane_AHP: makes Tlv_AHP objects for the main program's registry.
#include <Tlv_AHPObject.h>

#include <platform/components/Component.h>

#include <QObject>

namespace {

class Tolvane_AHPFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Tolvane_AHP.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override
    {
        return std::make_shared<tolvane_ahp::Tlv_AHPObject>();
    }
};

} // namespace

#include "Tolvane_AHPPlugin.moc"
