#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace Orvane {

// Supplies Clone for a copy-constructible component:
//   class Image : public Cloneable<Image, Graphic> { ... };
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Orvane
