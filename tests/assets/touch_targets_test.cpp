// The placeholder sizes keep every screen's touch targets apart, and the
// manifest marks each size a screen's logic depends on.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../menu/menu_fixture.h"
#include "activities/scene_belajar_sayur.h"
#include "activities/scene_bermain1_tebak_gambar.h"
#include "activities/scene_bermain2_cepat_tepat.h"
#include "activities/scene_bermain3_belanja_sayur.h"
#include "activities/scene_bermain4_memasak.h"
#include "activities/scene_bermain4_memasak1_makan.h"
#include "activities/scene_bermain5_ayo_berkebun.h"
#include "activities/scene_eja_nama.h"
#include "asset_manifest.h"
#include "platform/menu/menu_item.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/scene_khusus_orang_tua.h"
#include "screens/scene_laporan_penggunaan.h"
#include "screens/scene_pilih_belajar.h"
#include "screens/scene_pilih_bermain.h"
#include "screens/scene_promo.h"
#include "screens/scene_setting.h"
#include "screens/scene_tropi.h"

namespace {

// The label appears in failure messages and is also what meantToOverlap is matched against. The
// node is borrowed from the open screen, so a target must not outlive it.
struct Target {
    std::string what;
    const eng::Node* node;
};
using Targets = std::vector<Target>;

// A node counts as shown only if it and every ancestor are visible. A null start would fall
// through to true, so addAll tests for null before calling this.
bool shown(const eng::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The picture whose size makes the node's box: a sprite's, a button's normal
// look, a skeleton's base name.
std::string pictureOf(const eng::Node* node) {
    if (const auto* item = dynamic_cast<const eng::MenuItem*>(node)) return item->getPictureName();
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) return sprite->getPictureName();
    if (const auto* skeleton = dynamic_cast<const eng::SkeletonAnimation*>(node)) {
        const std::string& json = skeleton->getJsonFile();
        // Cuts the extension to get the skeleton's base: "spine/Thing.json" gives "spine/Thing".
        // If ".json" is not found, rfind returns npos and the whole name is kept.
        return json.substr(0, json.rfind(".json"));
    }
    return {};
}

// The bounding box is in the parent's coordinates, so the parent, which must exist, converts it.
// Two opposite corners are converted, then min and abs put them back in order when a parent's
// scale flips an axis.
eng::Rect worldBox(const eng::Node* node) {
    const eng::Rect box = node->getBoundingBox();
    const eng::Vec2 a = node->getParent()->convertToWorldSpace(box.origin);
    const eng::Vec2 b = node->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: with x ranges 0
// to 10 and 10 to 20, 10 < 10 is false.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Every button on show (a toggle's own looks are not buttons of their own).
void addButtons(const eng::Node& node, Targets& out) {
    // The walk goes down through everything except menu items, so the pictures inside a button are
    // not listed. Hidden containers are entered too, but shown() looks at the ancestors and
    // rejects what is in them.
    for (const eng::Ptr<eng::Node>& child : node.getChildren()) {
        const bool button = dynamic_cast<const eng::MenuItem*>(child.get()) != nullptr;
        if (button && shown(child.get())) out.push_back({"button " + pictureOf(child.get()), child.get()});
        if (!button) addButtons(*child, out);
    }
}

// The index also advances over null and hidden nodes, so a label keeps its place in the screen's
// own list: if entry 0 is hidden, the next is still called "card 1".
template <typename Nodes>
void addAll(Targets& out, const std::string& what, const Nodes& nodes) {
    int i = 0;
    for (const eng::Node* node : nodes) {
        if (node != nullptr && shown(node)) out.push_back({what + " " + std::to_string(i), node});
        ++i;
    }
}

// Going through addAll gives a single node the index 0 as well, which is why the gardening shovel
// is labelled "shovel 0" and an overlap pair has to be written with the number.
void addOne(Targets& out, const std::string& what, const eng::Node* node) { addAll(out, what, std::vector{node}); }

// One row of the table: how to open a screen and which nodes to collect from it. Touch targets are
// checked against each other and against the manifest; measured ones against the manifest alone.
struct ScreenTargets {
    const char* screen;
    std::function<eng::Node*(GameTest&)> open;
    // The touch targets beside the buttons, and what else the logic measures.
    std::function<void(eng::Node&, Targets& touch, Targets& measured)> targets;
    // Pairs the screen's layout lays one on the other.
    std::vector<std::pair<std::string, std::string>> meantToOverlap = {};
};

// Wraps a collector for a concrete screen type so that all rows share one signature. The reference
// cast throws std::bad_cast if the opened layer is not an S, so a mismatched row fails instead of
// checking nothing. The collector is copied into the lambda and lives as long as the row.
template <typename S>
std::function<void(eng::Node&, Targets&, Targets&)> as(std::function<void(S&, Targets&, Targets&)> f) {
    return [f](eng::Node& node, Targets& touch, Targets& measured) { f(dynamic_cast<S&>(node), touch, measured); };
}

class TouchTargets : public MenuTest {
protected:
    template <typename S>
    static std::function<eng::Node*(GameTest&)> opener() {
        // The downcast holds because the test passes *this, which is a TouchTargets. Nothing is
        // captured, so the table can be built before any screen exists.
        return [](GameTest& test) -> eng::Node* { return static_cast<TouchTargets&>(test).showScreen<S>(); };
    }
};

TEST_F(TouchTargets, NoTwoTargetsOfAScreenOverlapAndTheManifestMarksEverySizeTheLogicMeasures) {
    const assettest::Manifest manifest = assettest::loadManifest(TOVIKA_TEST_MANIFEST);
    // Stored before the first screen opens, so a screen that reads the key while it is being built
    // finds it set.
    eng::KeyValueStore::shared().setInt(game::keys::kGardenTutorialDone, 1);
    const ScreenTargets screens[] = {
        {"learn selector", opener<ScenePilihBelajar>(), as<SelectorScreen>([](auto& s, Targets& t, Targets&) {
             addAll(t, "wheel", s.choices.all());
             addOne(t, "character", s.character);
         })},
        {"play selector", opener<ScenePilihBermain>(), as<SelectorScreen>([](auto& s, Targets& t, Targets&) {
             addAll(t, "ring", s.choices.all());
             addOne(t, "character", s.character);
         })},
        {"trophy room", opener<SceneTropi>(), as<SceneTropi>([](auto& s, Targets& t, Targets&) { addAll(t, "trophy", s.shadow); })},
        {"parents' area", opener<SceneKhususOrangTua>(), as<SceneKhususOrangTua>([](auto& s, Targets& t, Targets&) {
             addOne(t, "middle panel", s.middlePanel);
             addOne(t, "right panel", s.rightPanel);
         })},
        {"links page", opener<SceneSetting>(), [](eng::Node&, Targets&, Targets&) {}},
        {"usage report", opener<SceneLaporanPenggunaan>(), [](eng::Node&, Targets&, Targets&) {}},
        {"promotion", opener<ScenePromo>(), [](eng::Node&, Targets&, Targets&) {}},
        {"learn the names", opener<SceneBelajarSayur>(), as<SceneBelajarSayur>([](auto& s, Targets& t, Targets&) {
             addAll(t, "vegetable", s.sayur);
             addOne(t, "shovel", s.shovel);
             addOne(t, "can", s.can);
         })},
        {"spelling", opener<SceneEjaNama>(), as<SceneEjaNama>([](auto& s, Targets& t, Targets&) { addOne(t, "vegetable", s.sayur); })},
        {"memory cards", opener<SceneBermain1TebakGambar>(),
         as<SceneBermain1TebakGambar>([](auto& s, Targets& t, Targets&) { addAll(t, "card", s.cards); })},
        {"quick quiz", opener<SceneBermain2CepatTepat>(), as<SceneBermain2CepatTepat>([](auto& s, Targets& t, Targets&) {
             addAll(t, "choice", s.slots);
             addOne(t, "trumpet", s.trumpetPanel);
         })},
        {"shopping", opener<SceneBermain3BelanjaSayur>(), as<SceneBermain3BelanjaSayur>([](auto& s, Targets& t, Targets& m) {
             addAll(t, "item", s.panels);
             addOne(t, "pudo", s.pudo);
             // The two basket pictures go to the measured list, so they may lie over each other,
             // but both sizes still have to be marked.
             addAll(m, "basket", std::vector{s.basketBack, s.basketFront});
         })},
        {"cooking", opener<SceneBermain4Memasak>(), as<SceneBermain4Memasak>([](auto& s, Targets& t, Targets&) {
             addOne(t, "pot panel", s.potPanel);
             addOne(t, "pan panel", s.panPanel);
             addOne(t, "dish list", s.listWindowPicture);
         })},
        {"eating", opener<SceneBermain4Memasak1Makan>(),
         as<SceneBermain4Memasak1Makan>([](auto& s, Targets& t, Targets& m) {
             // The dish is added before pudo, and the allowed pair below names them in that same
             // order.
             addOne(t, "dish", s.dish);
             addOne(t, "pudo", s.pudo);
             // Pushed directly, so the plate is checked even while hidden, and its label has no
             // index.
             m.push_back({"plate", s.plate});
         }),
         {{"dish 0", "pudo 0"}}},
        {"gardening", opener<SceneBermain5AyoBerkebun>(), as<SceneBermain5AyoBerkebun>([](auto& s, Targets& t, Targets& m) {
             addAll(t, "seed", s.seeds);
             addOne(t, "shovel", s.shovel);
             addOne(t, "can", s.can);
             addAll(m, "basket", std::vector{s.basketBack, s.basketFront});
         })},
    };
    for (const ScreenTargets& screen : screens) {
        SCOPED_TRACE(screen.screen);
        eng::Node* layer = screen.open(*this);
        ASSERT_NE(layer, nullptr);
        // Boxes are read once the nodes have come to rest; during an entrance they would be at
        // passing positions.
        game.runSeconds(4);  // past every entrance
        Targets touch, measured;
        addButtons(*layer, touch);
        screen.targets(*layer, touch, measured);
        for (size_t i = 0; i < touch.size(); ++i) {
            // Starting at i + 1 compares each pair once and no target with itself: three targets
            // give 0-1, 0-2 and 1-2.
            for (size_t j = i + 1; j < touch.size(); ++j) {
                const std::pair<std::string, std::string> pair{touch[i].what, touch[j].what};
                // The pair is ordered, first collected first. Buttons come before the screen's own
                // targets, so a button in an allowed pair would have to be named first.
                const bool meant = std::ranges::find(screen.meantToOverlap, pair) != screen.meantToOverlap.end();
                // Checks both directions: an unplanned overlap fails, and so does a planned one
                // that no longer happens.
                EXPECT_EQ(overlap(worldBox(touch[i].node), worldBox(touch[j].node)), meant)
                    << touch[i].what << " and " << touch[j].what;
            }
        }
        // Joined only after the overlap check, because a touch target's size matters to the logic
        // too, while a measured node must not enter the pair check.
        measured.insert(measured.end(), touch.begin(), touch.end());
        for (const Target& target : measured) {
            EXPECT_TRUE(manifest.sizedForLogic.contains(pictureOf(target.node)))
                << target.what << ": " << pictureOf(target.node) << " not marked in the manifest";
        }
    }
}

}  // namespace
