#pragma once

#include "learners/Learner.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// A learner's picture, so that a child who cannot read finds their own: the
// pet in one of its hats ("pet:<hat>", "pet:" alone for none) on a light
// disc, or a disc of a colour ("colour:<name>").
class LearnerPortrait final : public Cloneable<LearnerPortrait> {
public:
    struct Colour {
        std::string_view name;
        Color color;
    };
    static const std::vector<Colour> Colours;
    // Every picture a learner may choose, the pet's looks first.
    static std::vector<std::string> Pictures();

    // Scene data: the disc, and the pet with its hat over it.
    Ref<Image> disc;
    Ref<Image> pet;
    Ref<Image> hat;
    Color petBackground;

    void Show(std::string_view picture);

    void RemapReferences(const CloneMap& map) override;
};

// The name a learner is shown by: theirs, or "Learner 2" (their place on the
// roster, from 1) for one added without a name, as the first learner of an
// existing install is.
std::string ShownName(const Learner& learner, std::size_t place);

}  // namespace Orvane
