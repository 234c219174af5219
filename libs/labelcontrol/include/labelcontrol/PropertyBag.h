// The persistent properties of a placed control: named Variants in the order they were written.
// Writing a value equal to its default stores nothing (and drops an earlier entry), so a bag holds
// only what differs from what a fresh control would read anyway.
#pragma once

#include <platform/core/Variant.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace kontura {

class PropertyBag {
public:
    // The stored value of key, or defaultValue when the bag does not hold it.
    platform::Variant ReadProperty(const QString& key, const platform::Variant& defaultValue = {}) const;
    // Stores value under key, unless it equals defaultValue.
    void WriteProperty(const QString& key, const platform::Variant& value,
                       const std::optional<platform::Variant>& defaultValue = std::nullopt);

    bool contains(const QString& key) const;
    QStringList keys() const;

private:
    std::vector<std::pair<QString, platform::Variant>> entries_;
};

} // namespace kontura
