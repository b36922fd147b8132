#pragma once
// The way out of a learn activity, once its closing has stopped the layer's
// actions and effects: the music stops, the main theme starts and the learn
// selector fades in.

namespace game {

void leaveLearnActivity();

}  // namespace game
