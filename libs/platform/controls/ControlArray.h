// A control array: element 0 is the control placed at design time (often hidden, as a template); Load(k)
// creates element k as a copy of element 0's properties, hidden, in the same container; Unload(k) removes
// it again. Handlers attached with on() or onEvent() receive the element's index first and apply to every
// element, those loaded later included.
#pragma once

#include "ControlEvents.h"
#include "ControlProperties.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {

template <class T>
class ControlArray {
public:
    explicit ControlArray(T* element0)
    {
        elements_.emplace_back(element0);
        element0->setProperty("Index", 0);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // The element at `index`, or null when it is not loaded.
    T* operator[](int index) const
    {
        return index >= 0 && index < static_cast<int>(elements_.size()) ? elements_[index].data() : nullptr;
    }
    bool isLoaded(int index) const { return (*this)[index] != nullptr; }
    // The lowest and highest loaded index (LBound, UBound); -1 when none is loaded.
    int lowerBound() const
    {
        for (int k = 0; k < static_cast<int>(elements_.size()); ++k)
            if (elements_[k])
                return k;
        return -1;
    }
    int upperBound() const
    {
        for (int k = static_cast<int>(elements_.size()) - 1; k >= 0; --k)
            if (elements_[k])
                return k;
        return -1;
    }
    int count() const
    {
        int n = 0;
        for (const auto& e : elements_)
            n += e ? 1 : 0;
        return n;
    }

    // Creates element k (k > 0) as a hidden copy of element 0; an element already loaded is returned
    // as it is.
    T* load(int index)
    {
        if (index <= 0 || !elements_[0])
            return (*this)[index];
        if (T* existing = (*this)[index])
            return existing;
        T* element = create(elements_[0]->parentWidget());
        if (!copy_ || &copy_->metaObject() != elements_[0]->metaObject())
            copy_.emplace(*elements_[0]->metaObject());
        (*copy_)(*elements_[0], *element);
        element->setProperty("Index", index); // a handler that gets only the control reads its Index
        element->setVisible(false);
        if (static_cast<int>(elements_.size()) <= index)
            elements_.resize(index + 1);
        elements_[index] = element;
        for (const auto& connect : connectors_)
            connect(element, index);
        return element;
    }

    // Removes element k; element 0, the design-time control, stays.
    void unload(int index)
    {
        if (index <= 0)
            return;
        if (T* element = (*this)[index]) {
            element->hide();
            element->deleteLater();
            elements_[index] = nullptr;
        }
    }

    // handler(index, signal arguments...) for a signal of the control, on every element.
    template <class Owner, class... Args, class Handler>
    void on(void (Owner::*signal)(Args...), Handler handler)
    {
        addConnector([signal, handler](T* element, int index) {
            QObject::connect(element, signal, element, [handler, index](Args... args) { handler(index, args...); });
        });
    }

    // handler(index, event arguments...) for a key, mouse or focus event of every element.
    template <class... Args, class Handler>
    void onEvent(void (ControlEvents::*signal)(Args...), Handler handler)
    {
        addConnector([signal, handler](T* element, int index) {
            QObject::connect(&element->events(), signal, element,
                             [handler, index](Args... args) { handler(index, args...); });
        });
    }

private:
    // A new control made in its container: one made without a parent is a window of the window's size
    // until it is placed, and a picture box would size its images by that.
    static T* create(QWidget* parent)
    {
        if constexpr (std::is_constructible_v<T, QWidget*>) {
            return new T(parent);
        } else {
            T* element = new T();
            element->setParent(parent);
            return element;
        }
    }


    void addConnector(std::function<void(T*, int)> connector)
    {
        for (int k = 0; k < static_cast<int>(elements_.size()); ++k)
            if (elements_[k])
                connector(elements_[k], k);
        connectors_.push_back(std::move(connector));
    }

    std::vector<QPointer<T>> elements_;
    std::optional<ControlPropertyCopy> copy_; // of element 0's class, made at the first load
    std::vector<std::function<void(T*, int)>> connectors_;
};

} // namespace platform
