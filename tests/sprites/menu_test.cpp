// Menus: which touches they claim, the pressed look while the finger moves,
// activation on release, toggles, and the pictures of two-state items.

#include <gtest/gtest.h>

#include "platform/input/event_dispatcher.h"
#include "platform/menu/menu.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/menu/menu_item_toggle.h"
#include "harness/menu_test_hooks.h"
#include "platform/sprite/sprite.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "sprite_fixture.h"

using namespace eng;

namespace {

using Phase = EventDispatcher::TouchPhase;

class MenuTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        SpriteFrameCache::instance().registerFrame("Button.png", {100, 50});
        SpriteFrameCache::instance().registerFrame("ButtonPressed.png", {100, 50});
        SpriteFrameCache::instance().registerFrame("Other.png", {60, 60});
        layer = Layer::create();
        scene->addChild(layer);
        menu = Menu::create();
        layer->addChild(menu, 2);
        // Anything the menu does not claim reaches the layer's own listener.
        auto below = TouchListener::create();
        below->onTouchBegan = [this](Touch*, Event*) {
            ++layerTouches;
            return true;
        };
        EventDispatcher::instance().addListenerWithSceneGraphPriority(below, layer);
    }

    // A 100 x 50 two-state item centred on `at`, recording its activations.
    MenuItemSprite* button(const std::string& name, Vec2 at, const std::string& picture = "Button.png") {
        auto item = MenuItemSprite::create(Sprite::createWithSpriteFrameName(picture),
                                           Sprite::createWithSpriteFrameName("ButtonPressed.png"),
                                           [this](MenuItem* sender) { activated.push_back(sender->getName()); });
        item->setName(name);
        item->setPosition(at);
        menu->addChild(item);
        return item;
    }

    static void touch(Phase phase, Vec2 p) { EventDispatcher::instance().queueTouch(phase, 0, p); }
    void tapAt(Vec2 p) {
        touch(Phase::Began, p);
        touch(Phase::Ended, p);
        frames(1);
    }
    const Node* lastClaimer() const {
        const auto log = EventDispatcher::instance().touchLog();
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->phase == Phase::Began) return it->claimedBy;
        return nullptr;
    }

public:  // the case tables reach these
    Ptr<Layer> layer;
    Ptr<Menu> menu;
    std::vector<std::string> activated;
    int layerTouches = 0;
};

TEST_F(MenuTest, OnlyVisibleEnabledUnflattenedItemsTakeTouches) {
    struct Case {
        const char* what;
        std::function<void(MenuTest&, MenuItemSprite&)> setUp;
        Vec2 point;
        bool hit;
    };
    const Vec2 centre{300, 200};  // the item spans x 250-350, y 175-225
    const Case cases[] = {
        {"plain", [](MenuTest&, MenuItemSprite&) {}, centre, true},
        {"on the corner edge", [](MenuTest&, MenuItemSprite&) {}, {250, 175}, true},
        {"just outside", [](MenuTest&, MenuItemSprite&) {}, {249.5f, 200}, false},
        {"opacity 0 but visible", [](MenuTest&, MenuItemSprite& i) { i.setOpacity(0); }, centre, true},
        {"hidden item", [](MenuTest&, MenuItemSprite& i) { i.setVisible(false); }, centre, false},
        {"hidden menu", [](MenuTest& t, MenuItemSprite&) { t.menu->setVisible(false); }, centre, false},
        {"hidden layer above the menu", [](MenuTest& t, MenuItemSprite&) { t.layer->setVisible(false); }, centre,
         false},
        {"disabled item", [](MenuTest&, MenuItemSprite& i) { i.setEnabled(false); }, centre, false},
        {"disabled menu", [](MenuTest& t, MenuItemSprite&) { t.menu->setEnabled(false); }, centre, false},
        {"zero scale across", [](MenuTest&, MenuItemSprite& i) { i.setScaleX(0); }, centre, false},
        {"zero scale on an ancestor", [](MenuTest& t, MenuItemSprite&) { t.layer->setScaleY(0); }, {300, 0}, false},
        {"scaled up: hit in the item's own space", [](MenuTest&, MenuItemSprite& i) { i.setScale(2); }, {201, 200},
         true},
        {"turned a quarter: hit in the item's own space", [](MenuTest&, MenuItemSprite& i) { i.setRotation(90); },
         {300, 249}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menu->removeAllChildren();
        menu->setVisible(true);
        menu->setEnabled(true);
        layer->setVisible(true);
        layer->setScale(1);
        activated.clear();
        layerTouches = 0;
        MenuItemSprite* item = button("b", centre);
        c.setUp(*this, *item);
        tapAt(c.point);
        EXPECT_EQ(activated.size(), c.hit ? 1u : 0u);
        EXPECT_EQ(lastClaimer(), c.hit ? static_cast<Node*>(menu.get()) : static_cast<Node*>(layer.get()));
        EXPECT_EQ(layerTouches, c.hit ? 0 : 1);  // a claimed touch is swallowed, another passes on
    }
}

TEST_F(MenuTest, TheFrontMostItemWinsWhereItemsOverlap) {
    button("first", {300, 200});
    MenuItemSprite* second = button("second", {320, 210});
    MenuItemSprite* below = button("below", {310, 205});
    below->setLocalZOrder(-1);
    tapAt({310, 205});
    EXPECT_EQ(activated, (std::vector<std::string>{"second"}));  // equal z: the later one is in front
    second->setLocalZOrder(-2);
    tapAt({310, 205});
    EXPECT_EQ(activated, (std::vector<std::string>{"second", "first"}));
}

TEST_F(MenuTest, TheItemUnderTheFingerShowsPressedAndTheReleaseDecides) {
    MenuItemSprite* a = button("a", {300, 200});
    MenuItemSprite* b = button("b", {500, 200});
    auto pressedShown = [](MenuItemSprite* i) {
        return i->getSelectedImage()->isVisible() && !i->getNormalImage()->isVisible();
    };

    touch(Phase::Began, {300, 200});
    frames(1);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(pressedShown(a));
    touch(Phase::Moved, {500, 200});
    frames(1);
    EXPECT_FALSE(pressedShown(a));
    EXPECT_TRUE(pressedShown(b));
    EXPECT_EQ(menu->getSelectedItem(), b);
    touch(Phase::Moved, {700, 600});
    frames(1);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_FALSE(pressedShown(a) || pressedShown(b));
    touch(Phase::Ended, {700, 600});
    frames(1);
    EXPECT_TRUE(activated.empty());

    // A release away from the item, with no move reported first, does nothing either.
    touch(Phase::Began, {300, 200});
    touch(Phase::Ended, {100, 100});
    frames(1);
    EXPECT_TRUE(activated.empty());
    EXPECT_FALSE(a->isSelected());

    // Out and back in: the release on the item activates it, once.
    touch(Phase::Began, {300, 200});
    touch(Phase::Moved, {700, 600});
    touch(Phase::Moved, {310, 190});
    touch(Phase::Ended, {310, 190});
    frames(1);
    EXPECT_EQ(activated, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(pressedShown(a));

    // A cancelled touch activates nothing.
    touch(Phase::Began, {300, 200});
    touch(Phase::Cancelled, {300, 200});
    frames(1);
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuTest, HandlersGetTheItemAndMayRemoveTheMenu) {
    MenuItemSprite* item = button("close", {300, 200});
    item->setTag(12);
    MenuItem* sender = nullptr;
    item->setCallback([&](MenuItem* s) {
        sender = s;
        layer->removeFromParent();
    });
    tapAt({300, 200});
    EXPECT_EQ(sender, item);
    const auto log = menuActivations();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].name, "close");
    EXPECT_EQ(log[0].picture, "Button.png");
    EXPECT_EQ(log[0].tag, 12);
    tapAt({300, 200});  // the menu has gone: nothing to hit
    EXPECT_EQ(menuActivations().size(), 1u);
}

TEST_F(MenuTest, ProgrammaticActivationAndTestPressesFollowTheEnabledFlag) {
    MenuItemSprite* item = button("more", {300, 200}, "Other.png");
    item->activate();
    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(activated, (std::vector<std::string>{"more"}));

    item->setEnabled(true);
    ASSERT_TRUE(tapMenuItem(scene, "Other.png"));  // by picture
    frames(1);
    ASSERT_TRUE(tapMenuItem(scene, "more"));  // by name
    frames(1);
    EXPECT_FALSE(tapMenuItem(scene, "nothing"));
    EXPECT_EQ(activated, (std::vector<std::string>{"more", "more", "more"}));
    EXPECT_EQ(findMenuItem(scene, "Other.png"), item);
}

TEST_F(MenuTest, ToggleAdvancesBeforeItsHandlerAndCodeChangesCallNothing) {
    auto off = MenuItemSprite::create(Sprite::createWithSpriteFrameName("Button.png"),
                                      Sprite::createWithSpriteFrameName("Button.png"));
    auto on = MenuItemSprite::create(Sprite::createWithSpriteFrameName("Other.png"),
                                     Sprite::createWithSpriteFrameName("Other.png"));
    std::vector<size_t> seen;
    auto toggle = MenuItemToggle::create({off, on}, [&seen](MenuItem* s) {
        seen.push_back(static_cast<MenuItemToggle*>(s)->getSelectedIndex());
    });
    toggle->setPosition(400, 300);
    menu->addChild(toggle);

    toggle->setSelectedIndex(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(toggle->getContentSize(), (Size{60, 60}));
    EXPECT_EQ(toggle->getPictureName(), "Other.png");
    EXPECT_EQ(on->getParent(), toggle.get());
    EXPECT_EQ(off->getParent(), nullptr);  // only the selected sub-item shows
    EXPECT_EQ(on->getPosition(), (Vec2{30, 30}));

    tapAt({400, 300});  // wraps to 0
    toggle->activate();
    EXPECT_EQ(seen, (std::vector<size_t>{0, 1}));
    toggle->setSelectedIndex(7);  // out of range: ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);

    toggle->setOpacity(0);  // fading the toggle fades the picture it shows
    EXPECT_EQ(on->getNormalImage()->getDisplayedOpacity(), 0);
}

TEST_F(MenuTest, TwoStatePicturesSitByTheirLowerLeftAndTakeTheItemsLook) {
    auto normal = Sprite::createWithSpriteFrameName("Button.png");
    auto pressed = Sprite::createWithSpriteFrameName("ButtonPressed.png");
    auto disabled = Sprite::createWithSpriteFrameName("Other.png");
    pressed->setScale(0.9f);
    pressed->setPosition(5, 2.5f);
    pressed->setColor({166, 166, 166});
    auto item = MenuItemSprite::create(normal, pressed, disabled, nullptr);
    auto decoration = Sprite::createWithSpriteFrameName("Other.png");
    item->addChild(decoration);
    menu->addChild(item);

    EXPECT_EQ(item->getContentSize(), (Size{100, 50}));
    EXPECT_EQ(item->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    for (Node* picture : {static_cast<Node*>(normal), static_cast<Node*>(pressed), static_cast<Node*>(disabled)})
        EXPECT_EQ(picture->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(pressed->getPosition(), (Vec2{5, 2.5f}));  // where the caller put it
    EXPECT_EQ(pressed->getBoundingBox(), (Rect{5, 2.5f, 90, 45}));

    item->setOpacity(51);
    item->setColor({200, 100, 0});
    EXPECT_EQ(normal->getDisplayedOpacity(), 51);
    EXPECT_EQ(pressed->getDisplayedOpacity(), 51);
    EXPECT_EQ(pressed->getDisplayedColor(), (Color3B{130, 65, 0}));  // its own grey times the item's colour
    EXPECT_EQ(decoration->getDisplayedOpacity(), 255);                // other children: no cascade
    EXPECT_EQ(decoration->getDisplayedColor(), Color3B::white());

    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(disabled->isVisible());
    item->setEnabled(false);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_TRUE(disabled->isVisible());
}

}  // namespace
