/*
 * Ties storing a trophy to its timed popup. The trophy is stored before the sequence starts, so it
 * stays earned even if the popup is never reached.
 */
#include "core/trophy_award.h"

#include "core/custom_var.h"
#include "core/progress.h"
#include "platform/actions/vocabulary.h"
#include "platform/scene/node.h"

namespace game {

using namespace eng::act;

bool awardTrophyWithPopup(eng::Node& layer, int index, double delaySeconds, std::function<void()> whenBlockEnds,
                          double blockSeconds) {
    if (!awardTrophy(index)) return false;
    // The popup appears on the same layer that runs the sequence.
    eng::Node* on = &layer;
    layer.runAction(sequence({delay(delaySeconds), call([on, index] { CustomVar::showTrophy(on, index); }),
                              delay(blockSeconds), call(std::move(whenBlockEnds))}));
    return true;
}

}  // namespace game
