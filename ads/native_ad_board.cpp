/*
 * Builds an ad board from one row of a layout table and tests touches against it. add() creates
 * the board picture first, hangs the icon, badge and labels on it, and only then sets the start
 * scale and starts the animations, because parts given in layer points are placed while the board
 * still has its full size. The content comes from NativeAds, whose getters also record what a
 * later tap opens. handleTouch() and afterOpening() work on the plain pointers add() leaves in the
 * struct, so they need the layer's nodes to be alive.
 */
#include "ads/native_ad_board.h"

#include <array>
#include <optional>
#include <string>

#include "ads/native_ads.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "platform/actions/easing.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/label/label.h"
#include "platform/sprite/sprite.h"

namespace {

using Row = NativeAdBoard::Row;
using namespace eng::act;

// --- the table: points of the layer's 1024 by 768 frame ---

constexpr const char* kBadgePicture = "native_data/NativeAd.png";
constexpr const char* kFixedIcon = "native_data/icon.png";
constexpr const char* kNameFont = "fonts/soupofjustice.ttf";
constexpr const char* kTitleFont = "fonts/Si Kancil.ttf";
constexpr float kFadeSeconds = 0.25f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kWiggleWait = 1.5f;
constexpr float kWiggleStep = 0.2f;
constexpr float kWiggleSettle = 0.75f;
constexpr float kElasticPeriod = 0.3f;
// Added to and taken from the scale as it is, not as a share of it: a node at scale 0.5 swings
// between 0.6 and 0.4.
constexpr float kSquash = 0.1f;

// x measured from the window's left edge (x − jarakX), or a plain frame point.
enum class Edge { Frame, FromWindowLeft };

// Where a part goes: a point of the layer's frame, made a child of the board
// in place; an offset from the board's (or the quiz panel's) centre, plus a
// share of the board's size; or a sprite of the layer itself.
enum class Place { LayerPoint, BoardOffset, PanelOffset, LayerSprite };
// What "at" means depends on the place: a point of the layer for LayerPoint and LayerSprite, a
// distance from a centre for the other two. The rotation applies to all of them.
struct Part {
    Place place;
    eng::Vec2 at;
    float rotation = 0.0f;
    eng::Vec2 boardSizeShare{};  // BoardOffset only: times the board's size
};

enum class IconSource { Advertiser, Fixed };
// WithChildren fades the icon in after the row's childDelay. None gives it no animation of its
// own; the quiz uses it, where the icon hangs in a panel that fades in itself. PopsOnItsOwn grows
// the icon from nothing on its own delay and then lets it wiggle.
enum class IconFade { WithChildren, None, PopsOnItsOwn };
struct Icon {
    IconSource source;
    float width;
    Part part;
    IconFade fade = IconFade::WithChildren;
};

struct Text {
    float fontSize;
    eng::Size box;
    eng::TextHAlignment align;
    eng::Color3B colour;
    Part part;
};

enum class Wiggle { Squash, Skew };
enum class Entrance { None, DropIn, SlideAfterOpening };
// The second area is the quiz's panel where the row has one, otherwise the icon.
enum class TapArea { Board, BoardOrSecond };

// One screen's board. The table fills these fields by position, so a field added in the middle
// shifts the values of each row; add new ones at the end with a default, as entrance has.
struct RowLayout {
    Row row;
    const char* picture;
    eng::Vec2 position;
    Edge edge;
    std::optional<eng::Vec2> anchor;  // none: unchanged
    // The scale the board has before it grows to 1: {0, 0} grows from a point, {1, 0} unfolds in
    // height only, {1.3, 1.3} shrinks into place.
    eng::Vec2 startScale;
    // Seconds before the board itself appears; childDelay is the same for its parts and for the
    // quiz's panel.
    float boardDelay;
    float childDelay;
    Icon icon;
    Part badge;
    std::optional<Text> name;
    std::optional<Text> title;
    Wiggle wiggle;
    // Read only when wiggle is Skew; the Squash rows leave it empty.
    eng::Vec2 skew;  // (a, b): to a, to b, to a, back to 0
    TapArea tap;
    Entrance entrance = Entrance::None;
};

constexpr eng::Color3B kRed{255, 0, 0};
constexpr eng::Color3B kBrown{65, 33, 33};

// The quiz's icon panel, and how far its banner drops in.
constexpr const char* kQuizPanel = "native_data/SceneBermain2/NativePanelIcon.png";
constexpr eng::Vec2 kQuizPanelOffset{-165, 0};
constexpr float kDropHeight = 350.0f;
constexpr float kDropSeconds = 1.0f;
// The cooking board slides in from outside the window when the opening ends.
constexpr eng::Vec2 kSlide{500, 0};
constexpr float kSlideSeconds = 1.0f;
// The eating screen's icon pops in on its own, before the flag.
constexpr float kEatingIconDelay = 0.15f;

// The order of the rows is free, since layoutOf() searches by the row member, but the first one
// doubles as its fallback. A new Row value needs an entry here, or its screen gets the first row's
// board.
const std::array<RowLayout, 8> kRows{{
    {Row::ScenePilihBelajar, "native_data/ScenePilihBelajar/NativeButton.png", {170, 715}, Edge::FromWindowLeft,
     std::nullopt, {1.3f, 1.3f}, 0.75f, 0.75f,
     {IconSource::Advertiser, 60, {Place::BoardOffset, {0, 0}}},
     {Place::BoardOffset, {0, 5}, 0, {0, -0.5f}}, std::nullopt, std::nullopt, Wiggle::Squash, {}, TapArea::Board},
    {Row::SceneBelajarSayur, "native_data/NativePapanKecil.png", {952, 660}, Edge::Frame, eng::Vec2{0.5f, 0},
     {0, 0}, 0.5f, 0.55f,
     {IconSource::Advertiser, 60, {Place::LayerPoint, {948, 670}, 5}},
     {Place::LayerPoint, {974, 639}, 5}, std::nullopt, std::nullopt, Wiggle::Squash, {}, TapArea::Board},
    {Row::SceneBermain1TebakGambar, "native_data/SceneBermain1/NativePapanPanjang.png", {797, 704}, Edge::Frame,
     eng::Vec2{0.5f, 0}, {1, 0}, 0.35f, 0.35f,
     {IconSource::Advertiser, 40, {Place::LayerPoint, {694, 715}, -2}},
     {Place::LayerPoint, {932, 728}},
     Text{18, {195, 25}, eng::TextHAlignment::Left, {255, 255, 0}, {Place::LayerPoint, {813, 727}}},
     Text{10, {200, 22}, eng::TextHAlignment::Left, {255, 255, 255}, {Place::LayerPoint, {824, 708}}},
     Wiggle::Skew, {5, -5}, TapArea::Board},
    {Row::SceneBermain2CepatTepat, "native_data/SceneBermain2/NativeBannerB.png", {357, 714}, Edge::FromWindowLeft,
     eng::Vec2{0.5f, 1}, {0, 0}, 0.35f, 0.35f,
     {IconSource::Advertiser, 60, {Place::PanelOffset, {0, 6}}, IconFade::None},
     {Place::BoardOffset, {-16, -10}, 0, {0.5f, 0.5f}},
     Text{20, {220, 70}, eng::TextHAlignment::Center, kRed, {Place::BoardOffset, {10, 23}}},
     Text{14, {220, 100}, eng::TextHAlignment::Center, {102, 51, 51}, {Place::BoardOffset, {10, -10}}},
     Wiggle::Skew, {-5, 5}, TapArea::BoardOrSecond, Entrance::DropIn},
    {Row::SceneBermain3BelanjaSayur, "native_data/SceneBermain3/NativePanelBelanja.png", {712, 694}, Edge::Frame,
     eng::Vec2{0.5f, 0}, {1, 0}, 0.35f, 0.35f,
     {IconSource::Advertiser, 60, {Place::LayerPoint, {601, 684}, -3}},
     {Place::LayerPoint, {888, 648}, -3},
     Text{20, {220, 100}, eng::TextHAlignment::Left, kRed, {Place::LayerPoint, {765, 709}, -2.5f}},
     Text{14, {220, 100}, eng::TextHAlignment::Left, kBrown, {Place::LayerPoint, {764, 677}, -2.5f}},
     Wiggle::Skew, {5, -5}, TapArea::Board},
    {Row::SceneBermain4Memasak, "native_data/SceneBermain4Memasak/NativeWadah.png", {-415, 562}, Edge::Frame,
     std::nullopt, {1.3f, 1.3f}, 0.35f, 0.35f,
     {IconSource::Fixed, 75, {Place::LayerPoint, {-415, 574}}},
     {Place::LayerPoint, {-381, 537}}, std::nullopt, std::nullopt, Wiggle::Squash, {}, TapArea::Board,
     Entrance::SlideAfterOpening},
    {Row::SceneBermain4Memasak1Makan, "native_data/SceneBermain4Makan/NativeBendera.png", {913, 608}, Edge::Frame,
     eng::Vec2{0.5f, 0}, {0, 0}, 0.35f, 0.35f,
     {IconSource::Fixed, 70, {Place::LayerSprite, {802, 617}}, IconFade::PopsOnItsOwn},
     {Place::LayerPoint, {832, 585}},
     Text{8, {180, 20}, eng::TextHAlignment::Left, kRed, {Place::LayerPoint, {966, 599}, 17}},
     Text{6, {90, 35}, eng::TextHAlignment::Left, kBrown, {Place::LayerPoint, {918, 601}, 17}},
     Wiggle::Skew, {5, -5}, TapArea::BoardOrSecond},
    {Row::SceneBermain5AyoBerkebun, "native_data/NativePapanKecil.png", {952, 660}, Edge::Frame, eng::Vec2{0.5f, 0},
     {0, 0}, 0.35f, 0.35f,
     {IconSource::Advertiser, 60, {Place::LayerPoint, {948, 670}, 5}},
     {Place::LayerPoint, {974, 639}, 5}, std::nullopt, std::nullopt, Wiggle::Squash, {}, TapArea::Board},
}};

const RowLayout& layoutOf(Row row) {
    for (const RowLayout& layout : kRows) {
        if (layout.row == row) return layout;
    }
    return kRows[0];
}

// --- building ---

// Squashes around the scale s, then settles back with a spring.
Step squash(float s) {
    // For s = 1 the scale goes to (1.1, 0.9), (0.9, 1.1), (1.1, 0.9) and back to 1. One round
    // takes 1.5 + 3 × 0.2 + 0.75 = 2.85 seconds.
    return forever({delay(kWiggleWait), scaleTo(kWiggleStep, s + kSquash, s - kSquash),
                    scaleTo(kWiggleStep, s - kSquash, s + kSquash), scaleTo(kWiggleStep, s + kSquash, s - kSquash),
                    scaleTo(kWiggleSettle, s, Ease::ElasticOut)});
}

Step skew(eng::Vec2 ab) {
    // With {5, -5} the horizontal skew goes to 5, -5, 5 and springs back to 0; the vertical skew
    // stays 0. The timing is that of squash().
    return forever({delay(kWiggleWait), eng::SkewTo::create(kWiggleStep, ab.x, 0),
                    eng::SkewTo::create(kWiggleStep, ab.y, 0), eng::SkewTo::create(kWiggleStep, ab.x, 0),
                    eng::EaseElasticOut::create(eng::SkewTo::create(kWiggleSettle, 0, 0), kElasticPeriod)});
}

// Transparent now, faded in after the delay.
void fadeInAfter(eng::Node* node, float seconds) {
    // Set at once, not as part of the sequence, or the node would be visible during the delay.
    node->setOpacity(0);
    node->runAction(sequence({delay(seconds), eng::FadeIn::create(kFadeSeconds)}));
}

// Fades in while growing to the scale, then wiggles for ever.
void growThenWiggle(eng::Node* node, float seconds, float scale, Step wiggle) {
    node->setOpacity(0);
    // The growth starts from whatever scale the caller has set before. The wiggle is started as an
    // action of its own once the growth is done, because it never ends and its scale steps would
    // fight with the growth.
    node->runAction(sequence({delay(seconds),
                              together({eng::FadeIn::create(kFadeSeconds), scaleTo(kGrowSeconds, scale, Ease::BackOut)}),
                              call([node, wiggle] { node->runAction(wiggle); })}));
}

// The board may be null only for LayerSprite, the one place that does not use it. The panel may be
// null everywhere: PanelOffset then falls back to the board.
void place(eng::Node* part, const Part& where, eng::Node* layer, eng::Node* board, eng::Node* panel) {
    part->setRotation(where.rotation);
    switch (where.place) {
        case Place::LayerPoint:
            part->setPosition(where.at);
            // Keeps the part where it stands on the layer, so the board must already have its
            // position and still be at full scale. At a start scale of 0 a layer point would have
            // no counterpart inside the board.
            GlobalVar::addChildFromParent(part, board, false);
            break;
        case Place::BoardOffset: {
            // The share moves the origin from the centre towards an edge. For {0, 5} with a share
            // of {0, -0.5} on a board 100 high, y is 5 - 50 = -45, which is 5 above the middle of
            // the bottom edge.
            const eng::Size size = board->getContentSize();
            part->setPosition(where.at + eng::Vec2{size.width * where.boardSizeShare.x, size.height * where.boardSizeShare.y});
            GlobalVar::addChildFromParent(part, board, true);
            break;
        }
        case Place::PanelOffset:
            part->setPosition(where.at);
            GlobalVar::addChildFromParent(part, panel ? panel : board, true);
            break;
        case Place::LayerSprite:
            part->setPosition(where.at);
            layer->addChild(part, 0);
            break;
    }
}

eng::Ptr<eng::Sprite> makeIcon(const Icon& icon) {
    eng::Ptr<eng::Sprite> sprite =
        icon.source == IconSource::Advertiser ? NativeAds::getAdvertiserIcon() : eng::Sprite::create(kFixedIcon);
    // Whatever scale the client gave, the table's width counts.
    const float width = sprite->getContentSize().width;
    // A picture 120 wide in a row that asks for 60 gets scale 0.5. A width of 0 must not be
    // divided by, so it leaves the scale at 1.
    sprite->setScale(width > 0 ? icon.width / width : 1.0f);
    return sprite;
}

eng::Ptr<eng::Label> makeLabel(const std::string& text, const char* font, const Text& spec) {
    eng::Ptr<eng::Label> label =
        eng::Label::createWithTTF(text, font, spec.fontSize, spec.box, spec.align, eng::TextVAlignment::Center);
    label->setTextColor({spec.colour.r, spec.colour.g, spec.colour.b, 255});
    return label;
}

bool contains(const eng::Node* node, eng::Vec2 pointInParent) {
    // The bounding box is in the coordinates of the node's parent, so the point must be too.
    return node && node->getBoundingBox().containsPoint(pointInParent);
}

}  // namespace

NativeAdBoard NativeAdBoard::add(eng::Node* layer, Row row) {
    const RowLayout& layout = layoutOf(row);
    NativeAdBoard out;
    out.row = row;
    // Without a layer the pointers stay null, and handleTouch() and afterOpening() do nothing.
    if (!layer) return out;
    // The quiz's banner is built 350 above its place, at y = 714 + 350 = 1064, outside the 768
    // high frame, and is moved down at the end.
    const float drop = layout.entrance == Entrance::DropIn ? kDropHeight : 0.0f;
    // With a jarakX of 60, the quiz's board goes to x = 357 - 60 = 297.
    const float x = layout.position.x - (layout.edge == Edge::FromWindowLeft ? CustomVar::jarakX : 0);

    // The eating screen's icon is the layer's own, under the flag.
    eng::Ptr<eng::Sprite> icon;
    // Added before the board because both have z 0, where the order of adding decides which lies
    // on top.
    if (layout.icon.part.place == Place::LayerSprite) {
        icon = makeIcon(layout.icon);
        place(icon, layout.icon.part, layer, nullptr, nullptr);
    }

    eng::Ptr<eng::Sprite> board = eng::Sprite::create(layout.picture);
    board->setPosition({x, layout.position.y + drop});
    board->setOpacity(0);
    layer->addChild(board, 0);

    eng::Ptr<eng::Sprite> panel;
    if (layout.entrance == Entrance::DropIn) {
        panel = eng::Sprite::create(kQuizPanel);
        // The drop is added again inside the board's own frame, so the panel starts above the
        // board and reaches its offset by its own move below.
        panel->setPosition(kQuizPanelOffset + eng::Vec2{0, drop});
        GlobalVar::addChildFromParent(panel, board, true);
        fadeInAfter(panel, layout.childDelay);
    }

    if (!icon) {
        // The icon is asked for before the name and the title. When the online icon cannot be
        // shown, NativeAds switches to the offline ad, and the labels made afterwards then carry
        // the matching offline texts.
        icon = makeIcon(layout.icon);
        place(icon, layout.icon.part, layer, board, panel);
    }
    eng::Ptr<eng::Sprite> badge = eng::Sprite::create(kBadgePicture);
    place(badge, layout.badge, layer, board, panel);
    eng::Ptr<eng::Label> name, title;
    if (layout.name) {
        name = makeLabel(NativeAds::getAdvertiserName(), kNameFont, *layout.name);
        place(name, layout.name->part, layer, board, panel);
    }
    if (layout.title) {
        title = makeLabel(NativeAds::getTitle(), kTitleFont, *layout.title);
        place(title, layout.title->part, layer, board, panel);
    }

    // Appearance: the parts fade in, the board grows in and then wiggles.
    switch (layout.icon.fade) {
        case IconFade::WithChildren: fadeInAfter(icon, layout.childDelay); break;
        case IconFade::None: break;
        case IconFade::PopsOnItsOwn: {
            // The scale makeIcon() worked out has to be read before it is set to 0, as it is both
            // the goal of the growth and the centre of the squash.
            const float size = icon->getScale();
            icon->setScale(0);
            growThenWiggle(icon, kEatingIconDelay, size, squash(size));
            break;
        }
    }
    for (eng::Node* part : {static_cast<eng::Node*>(badge.get()), static_cast<eng::Node*>(name.get()),
                            static_cast<eng::Node*>(title.get())}) {
        if (part) fadeInAfter(part, layout.childDelay);
    }
    // The point the board grows and wiggles around: (0.5, 0) is the middle of the bottom edge,
    // (0.5, 1) the middle of the top edge.
    if (layout.anchor) GlobalVar::setAnchor(board, *layout.anchor);
    board->setScale(layout.startScale.x, layout.startScale.y);
    growThenWiggle(board, layout.boardDelay, 1.0f, layout.wiggle == Wiggle::Squash ? squash(1.0f) : skew(layout.skew));
    if (layout.entrance == Entrance::DropIn) {
        // Runs beside the growth, as one changes the position and the other scale and opacity. The
        // board stays transparent for the first 0.35 seconds of the one-second drop. The panel
        // moves within the moving board, and both arrive together.
        board->runAction(moveBy(kDropSeconds, {0, -kDropHeight}));
        panel->runAction(moveBy(kDropSeconds, {0, -kDropHeight}));
    }

    // Plain pointers: the local owners end with this function, and the nodes live on through their
    // parents. The name and the title stay null on rows without them.
    out.board = board.get();
    out.badge = badge.get();
    out.icon = icon.get();
    out.name = name.get();
    out.title = title.get();
    if (layout.tap == TapArea::BoardOrSecond) out.secondArea = panel ? panel.get() : static_cast<eng::Node*>(icon.get());
    return out;
}

bool NativeAdBoard::handleTouch(eng::Vec2 pointInLayer) const {
    if (!board) return false;
    bool hit = contains(board, pointInLayer);
    if (!hit && secondArea) {
        // The quiz's panel lies in the board; the eating screen's icon in the layer.
        const bool inBoard = secondArea->getParent() == board;
        // The panel's box is in the board's coordinates, so the touch is carried there through the
        // inverse of the board's transform, which includes its current scale and skew.
        hit = contains(secondArea, inBoard ? board->nodeToParentTransform().inverse().apply(pointInLayer) : pointInLayer);
    }
    if (hit) NativeAds::TextAdsClickCallback(badge);
    return hit;
}

void NativeAdBoard::afterOpening() const {
    if (!board || layoutOf(row).entrance != Entrance::SlideAfterOpening) return;
    // Takes the cooking board from x = -415 to 85, and its parts with it as its children. The move
    // is relative, so a second call would push the board 500 further.
    board->runAction(moveBy(kSlideSeconds, kSlide, Ease::BackOut));
}
