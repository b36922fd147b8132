/*
 * Shows stored usage figures as a list, one row per activity, that a finger drags inside a clipped
 * window. Building the rows reads the store, refreshes the counts and the score in CustomVar and
 * keeps each row's sprite for the touch handlers. A drag moves all rows by the same amount, so
 * their spacing holds. Release and cancel both end in springBack, which returns a list pulled past
 * its limits.
 */
#include "screens/scene_laporan_penggunaan.h"

#include <cmath>
#include <string>

#include "core/game_tables.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/interval_actions.h"
#include "platform/label/label.h"
#include "platform/menu/menu.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/layer.h"
#include "platform/store/key_value_store.h"
#include "screens/placement.h"

namespace {

constexpr Placement kBackground{.picture = "SceneKhususOrangTua/BGScenePersetujuan.jpg", .position = {512, 384}};
constexpr Placement kBoard{.picture = "SceneLaporanPenggunaan/PanelLaporanPenggunaan.png", .position = {512, 399}};
constexpr Placement kTitle{.picture = "SceneLaporanPenggunaan/TitleLaporanPenggunaan.png", .position = {512, 695}};
constexpr eng::Vec2 kCloseAt{76, 715};  // at the design frame's edge, whatever the window

// Only what lies inside this window shows.
constexpr eng::Vec2 kWindowCorner{196, 171};
// With its corner at 196, 171 the window covers x 196 to 828 and y 171 to 612.
constexpr eng::Size kWindowSize{632, 441};

constexpr const char* kRowPicture = "SceneLaporanPenggunaan/PanelDaftarPenggunaan.png";
constexpr float kFirstRowY = 553, kRowStep = 155, kRowX = 512;
// Where the list rests: row 0 no lower than this, the last row no higher than that.
constexpr float kTopRest = 553, kBottomRest = 247;
constexpr double kSpringSeconds = 0.2;
constexpr float kTapDistance = 10;

// Indexed by activity, like the store keys, the CustomVar arrays and the icons, so the order must
// match theirs and there must be a title for each row.
constexpr const char* kRowTitles[] = {"BELAJAR NAMA SAYUR",   "BELAJAR EJA NAMA", "BERMAIN TEBAK GAMBAR",
                                      "BERMAIN TEPAT CEPAT",  "BERMAIN BELANJA BUAH", "BERMAIN MEMASAK",
                                      "BERMAIN BERKEBUN"};
constexpr eng::Color3B kTextColour{102, 51, 51};
constexpr eng::Size kLabelBox{600, 100};
constexpr const char* kTitleFont = "fonts/soupofjustice.ttf";
constexpr const char* kFiguresFont = "fonts/arialbd.ttf";
constexpr float kTitleSize = 30, kFiguresSize = 18, kDashSize = 22;
// Offsets from the row's centre.
constexpr eng::Vec2 kIconAt{-225, 0}, kTitleAt{70, 30}, kFirstUseAt{-87, -43}, kCountAt{60, -43}, kScoreAt{210, -43};
constexpr int kPlainNumber = 1;  // digits of a number label: no padding

void addLabel(eng::Sprite& row, const std::string& text, const char* font, float size, eng::Vec2 offset) {
    eng::Ptr<eng::Label> label = eng::Label::createWithTTF(text, font, size, kLabelBox, eng::TextHAlignment::Center,
                                                           eng::TextVAlignment::Center);
    label->setColor(kTextColour);
    const eng::Size rowSize = row.getContentSize();
    // Turns an offset from the row's centre into the child position, which counts from the row's
    // corner. The text is centred in its box, so its length does not shift it.
    label->setPosition(eng::Vec2{rowSize.width / 2, rowSize.height / 2} + offset);
    row.addChild(label, 0);
}

void addNumber(eng::Sprite& row, int value, eng::Vec2 offset) {
    eng::Ptr<eng::Label> label = eng::Label::createWithTTF("", kFiguresFont, kFiguresSize, kLabelBox,
                                                           eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    GlobalVar::setLabelWithValue(label.get(), value, kPlainNumber);
    label->setColor(kTextColour);
    const eng::Size rowSize = row.getContentSize();
    label->setPosition(eng::Vec2{rowSize.width / 2, rowSize.height / 2} + offset);
    row.addChild(label, 0);
}

}  // namespace

bool SceneLaporanPenggunaan::init() {
    if (!ScreenFrame::init()) return false;
    pressedRow.reset();
    place(*this, kBackground);
    place(*this, kBoard);
    place(*this, kTitle);

    eng::Ptr<eng::LayerColor> stencil = eng::LayerColor::create({0, 0, 0, 0}, kWindowSize.width, kWindowSize.height);
    stencil->setPosition(kWindowCorner);
    eng::Ptr<eng::Layer> container = eng::Layer::create();
    // Only children of this node are clipped, so the rows go into it, while the board and the
    // close button are added to the screen outside it.
    eng::Ptr<eng::ClippingNode> window = eng::ClippingNode::create(stencil);
    container->addChild(window, 0);
    addRows(*window);
    addChild(container, 0);

    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({makeCloseButton(kCloseAt).get()});
    menu->setPosition(0, 0);
    addChild(menu, 1);
    playOpening();
    return true;
}

void SceneLaporanPenggunaan::addRows(eng::Node& window) {
    auto& store = eng::KeyValueStore::shared();
    for (int i = 0; i < kRows; ++i) {
        eng::Ptr<eng::Sprite> row = TarvoRes::createSprite(kRowPicture);
        // Row 0 is on top and each next one is 155 lower: row 2 is at 553 - 310 = 243.
        row->setPosition(kRowX, kFirstRowY - kRowStep * static_cast<float>(i));
        const eng::Size size = row->getContentSize();
        // The icon files count from 1, the rows from 0.
        eng::Ptr<eng::Sprite> icon = TarvoRes::createSprite("SceneLaporanPenggunaan/Icon" + std::to_string(i + 1) + ".png");
        icon->setPosition(eng::Vec2{size.width / 2, size.height / 2} + kIconAt);
        row->addChild(icon, 0);
        addLabel(*row, kRowTitles[i], kTitleFont, kTitleSize, kTitleAt);
        // The value in CustomVar is the fallback for a date the store does not hold.
        addLabel(*row, store.getString(game::keys::firstUseDate(i), CustomVar::tanggalMain[i]), kFiguresFont,
                 kFiguresSize, kFirstUseAt);
        // The count is written back to CustomVar, so memory and the shown number agree; without a
        // stored count the value stays as it was.
        CustomVar::jumlahPemakaian[i] = store.getInt(game::keys::useCount(i), CustomVar::jumlahPemakaian[i]);
        addNumber(*row, CustomVar::jumlahPemakaian[i], kCountAt);
        // Only the quick quiz shows a score; the other rows get a dash in its place.
        if (i == game::kQuickQuiz) {
            CustomVar::nilaiTertinggi = store.getInt(game::keys::kQuizScore, CustomVar::nilaiTertinggi);
            addNumber(*row, CustomVar::nilaiTertinggi, kScoreAt);
        } else {
            addLabel(*row, "-", kFiguresFont, kDashSize, kScoreAt);
        }
        window.addChild(row, 0);
        rows[i] = row;
    }
}

// All values are cut to whole numbers and the edges are excluded: a row at x 512 and 601 wide has
// a half width of 300, so whole x values from 213 to 811 count.
bool SceneLaporanPenggunaan::isTouches(const eng::Sprite* row, eng::Vec2 point) {
    const int x = static_cast<int>(row->getPositionX()), y = static_cast<int>(row->getPositionY());
    const int halfW = static_cast<int>(row->getContentSize().width) / 2;
    const int halfH = static_cast<int>(row->getContentSize().height) / 2;
    const int px = static_cast<int>(point.x), py = static_cast<int>(point.y);
    return x - halfW < px && px < x + halfW && y - halfH < py && py < y + halfH;
}

// Searches from the top row down; the first match wins, and a point on no row gives nullopt.
std::optional<int> SceneLaporanPenggunaan::rowAt(eng::Vec2 point) const {
    for (int i = 0; i < kRows; ++i) {
        if (isTouches(rows[i], point)) return i;
    }
    return std::nullopt;
}

bool SceneLaporanPenggunaan::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (freeze) return false;
    // A running spring stops where it is, so moves never stack.
    for (eng::Sprite* row : rows) row->stopActionByTag(kSpringTag);
    // touchStart stays put for the tap test, while touchLast follows the finger to give each move
    // its step.
    touchStart = touchLast = touchInLayer(touch);
    pressedRow = rowAt(touchStart);
    return true;
}

void SceneLaporanPenggunaan::onTouchMoved(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 point = touchInLayer(touch);
    const float dy = point.y - touchLast.y;
    // The step counts from the last point, since the rows already hold the earlier steps. There is
    // no limit during the drag; springBack corrects it afterwards.
    for (eng::Sprite* row : rows) row->setPositionY(row->getPositionY() + dy);
    touchLast = point;
}

void SceneLaporanPenggunaan::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 point = touchInLayer(touch);
    const float dx = touchStart.x - point.x, dy = touchStart.y - point.y;
    // Both distances must stay below 10: a shift of 9 and 9 is still a tap, one of 10 and 0 is a
    // drag.
    const bool tap = std::fabs(dx) < kTapDistance && std::fabs(dy) < kTapDistance;
    // A touch that began on no row is never a tap on "its" row.
    if (tap && pressedRow && rowAt(point) == pressedRow) TarvoAudio::playEffect("sfx/touch");
    pressedRow.reset();
    springBack();
}

void SceneLaporanPenggunaan::onTouchCancelled(eng::Touch*, eng::Event*) {
    pressedRow.reset();
    springBack();
}

// Finds one shift for the whole list. Row 0 at 500 is below 553, so all rows go up 53; a last row
// at 300 is above 247, so all go down 53. Between the limits nothing moves.
void SceneLaporanPenggunaan::springBack() {
    float by = 0;
    if (rows.front()->getPositionY() < kTopRest) {
        by = kTopRest - rows.front()->getPositionY();
    } else if (rows.back()->getPositionY() > kBottomRest) {
        by = kBottomRest - rows.back()->getPositionY();
    } else {
        return;
    }
    for (eng::Sprite* row : rows) {
        row->stopActionByTag(kSpringTag);
        // Each target is the row's current position plus the same shift, so the rows arrive
        // together with their spacing kept. The tag lets the next touch stop the move.
        row->runAction(eng::MoveTo::create(kSpringSeconds, row->getPosition() + eng::Vec2{0, by}), kSpringTag);
    }
}
