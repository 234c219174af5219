// The test component's object: it keeps touching its own members after every event it raises, so a
// host that destroys it from a handler shows up as a use after free (under AddressSanitizer) unless
// the object keeps itself alive for the method.
#include <platform/ui/MsgBox.h>
#include <Pinger.h>

#include <QObject>

#include <vector>

namespace testcomponents {
namespace {

class PingerObject final : public Pinger {
public:
    platform::EventConnection Advise(PingerEvents& sink) override { return events_.advise(sink); }

    int Ping(int times) override
    {
        const auto self = keepAlive();
        for (int i = 0; i < times; ++i) {
            history_.push_back(static_cast<int>(history_.size()) + 1);
            events_.raise([this](PingerEvents& sink) { sink.Pinged(history_.back()); });
        }
        summary_ = QStringLiteral("%1 pings").arg(history_.size());
        events_.raise([this](PingerEvents& sink) { sink.Done(summary_); });
        return static_cast<int>(history_.size());
    }

    int Ask(const QString& question) override { return platform::MsgBox(question, platform::vbYesNo + platform::vbQuestion); }

private:
    platform::EventSource<PingerEvents> events_;
    std::vector<int> history_;
    QString summary_;
};

} // namespace

class PingerFactory : public QObject, public platform::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ORVEX_COMPONENT_FACTORY_IID FILE "Pinger.json")
    Q_INTERFACES(platform::ComponentFactory)
public:
    std::shared_ptr<platform::ComponentObject> createObject() override { return std::make_shared<PingerObject>(); }
};

} // namespace testcomponents

#include "PingerObject.moc"
