#pragma once

#include <memory>

namespace Orvane {

// Something handles can point at: nodes and components. Each object carries a
// life token; a Ref holds a weak view of it and answers "gone" once the token
// ends, which happens when the object is torn down. A copy is a new object with
// a life of its own.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

protected:
    // Makes every handle answer "gone" from now on, before the memory goes.
    void EndLife() { life_.reset(); }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace Orvane
