#pragma once
// Where the spelling screen puts things and how long its steps take: points
// of the 1024 by 768 design frame (the layer itself is shifted right by the
// margin), seconds.

#include <cstdint>
#include <string>

#include "platform/base/geometry.h"
#include "screens/placement.h"

namespace spelling_layout {

inline constexpr Placement kBackground{.picture = "SceneBelajarSayur/BGBelajar.jpg", .position = {512, 384}};
inline constexpr Placement kNextGlow{.picture = "SceneEjaNama/ButtonNextPanelKedip.png", .position = {871, 411}};
inline constexpr Placement kPreviousGlow{.picture = "SceneEjaNama/ButtonPreviousPanelKedip.png",
                                         .position = {153, 411}};
inline constexpr double kGlowFade = 2;
inline constexpr uint8_t kGlowDimmed = 100;

// The label waits off the right edge; each letter flies 1366 points left, so
// the name reads centred on (512, 181).
inline constexpr const char* kFont = "fonts/Si Kancil.ttf";
inline constexpr float kFontSize = 100;
inline constexpr eng::Size kLabelBox{5000, 250};
inline constexpr eng::Color4B kLabelColour{102, 51, 51, 255};
inline constexpr eng::Vec2 kLabelParked{1878, 181};
inline constexpr eng::Vec2 kLetterFlight{-1366, 0};

inline constexpr eng::Vec2 kVegetableAt{512, 284};
inline constexpr float kSkeletonDataScale = 0.85f;
inline std::string skeletonJson(const std::string& name) { return "spine/" + name + ".json"; }
inline std::string skeletonAtlas(const std::string& name) { return "spine/" + name + ".atlas"; }

inline constexpr int kMenuZ = 1;
inline constexpr const char* kBackPicture = "ButtonBack1.png";
inline constexpr float kBackY = 715;
inline constexpr const char* kNextPicture = "SceneEjaNama/ButtonNext1.png";
inline constexpr const char* kPreviousPicture = "SceneEjaNama/ButtonPrevious1.png";
inline constexpr eng::Vec2 kNextAt{871, 411};
inline constexpr eng::Vec2 kPreviousAt{153, 411};

// The opening: the first spelling and the end of the freeze.
inline constexpr double kOpening = 1.8;

// One letter: flight and turn together, then its sound and a hop.
inline constexpr double kLetterFlightTime = 0.65;
inline constexpr float kLetterTurn = -2160;
inline constexpr double kLetterHop = 0.5;
inline constexpr float kLetterHopHeight = 30;
// Its colour: a random start, three random bright colours, then the vegetable's.
inline constexpr double kTintStep = 0.2;
inline constexpr int kBrightTints = 3;
inline constexpr int kBrightFrom = 100;
// The sparks that trail it: from the letter's place in the label's box, they
// stand 4 points right of and 32 above the letter while the label is parked.
inline constexpr eng::Vec2 kSparksFromLetter{-618, 88};
inline constexpr double kSparksLinger = 0.25;
// After a landing: the next character, or the read-out after the last.
inline constexpr double kNextCharacter = 0.75;
inline constexpr double kReadOutAfterLast = 0.5;
inline constexpr double kReadOutHop = 1;
inline constexpr float kReadOutHopHeight = 30;
inline constexpr double kReadOutUnfreeze = 0.5;
inline constexpr double kTrophyPopupDelay = 1;

// A swap: the new spelling starts after 1.25 s; the flights take 0.5 s, the
// incoming one after 0.25 s.
inline constexpr double kSwapSpellingStarts = 1.25;
inline constexpr double kSwapFlight = 0.5;
inline constexpr double kIncomingWait = 0.25;

}  // namespace spelling_layout
