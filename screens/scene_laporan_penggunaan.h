#pragma once
// The usage report: per activity its first use, its use count and, for the
// quick quiz, the last score; seven rows dragged inside a clipped window that
// spring back within their bounds. Reads the store, writes nothing.

#include <array>
#include <optional>

#include "core/custom_var.h"
#include "platform/sprite/sprite.h"
#include "screens/parents_page.h"

class SceneLaporanPenggunaan : public ParentsPage {
public:
    static constexpr int kRows = CustomVar::kActivityCount;
    static constexpr int kSpringTag = 11;  // the rows' spring-back moves

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneLaporanPenggunaan>(); }
    const char* className() const override { return "SceneLaporanPenggunaan"; }
    bool init() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // Ends the drag like a release far from where it began: no tap, the rows spring back.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The row's integer box, its clip ignored.
    static bool isTouches(const eng::Sprite* row, eng::Vec2 point);

    std::array<eng::Sprite*, kRows> rows{};
    eng::Vec2 touchStart, touchLast;
    std::optional<int> pressedRow;

private:
    void addRows(eng::Node& window);
    std::optional<int> rowAt(eng::Vec2 point) const;
    void springBack();
};
