/*
 * Keeps property values under their names in a list searched from the front, with exact,
 * case-sensitive key comparison. Writing replaces an existing entry in place or appends a new one,
 * so keys() lists names in the order they were first stored.
 */
#include <labelcontrol/PropertyBag.h>

#include <algorithm>

namespace kontura {

platform::Variant PropertyBag::ReadProperty(const QString& key, const platform::Variant& defaultValue) const
{
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    return it == entries_.end() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(const QString& key, const platform::Variant& value,
                                const std::optional<platform::Variant>& defaultValue)
{
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    // A value equal to its default also removes an earlier entry; otherwise the next read would
    // return the old value instead of the caller's default.
    if (defaultValue && value == *defaultValue) {
        if (it != entries_.end())
            entries_.erase(it);
        return;
    }
    if (it != entries_.end())
        it->second = value;
    else
        entries_.emplace_back(key, value);
}

bool PropertyBag::contains(const QString& key) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto& entry : entries_)
        result.append(entry.first);
    return result;
}

} // namespace kontura
