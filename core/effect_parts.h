#pragma once
// Pieces the answer, result and trophy overlays share: the dimmer, the
// mascot, the firework colours and the guard against a missing layer.

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace eng {
class Node;
class ParticleSystem;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

namespace effects {

inline constexpr const char* kLogTag = "effects";
inline constexpr const char* kDimmerPicture = "BGTransparan.png";
inline constexpr eng::Vec2 kScreenCentre{512, 384};

// The darkened backdrop behind an overlay, centred on the design frame.
eng::Ptr<eng::Sprite> makeDimmer();
// The mascot skeleton at a data scale.
eng::Ptr<eng::SkeletonAnimation> makeMascot(float dataScale);

// The look shared by the fireworks and the star bursts: grey-to-bright
// colours with wide variance, drawn additively.
void giveFireworkLook(eng::ParticleSystem& emitter);

// False, with a warning naming the operation, when there is no layer to add to.
bool hasLayer(const eng::Node* layer, const char* operation);

}  // namespace effects
