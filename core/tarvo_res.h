#pragma once
// The picture and button factory: sprites by picture name from the loaded
// texture packs, and two-state buttons whose pressed look is the same picture
// at 0.9 size, tinted grey and placed so that one edge, corner or the centre
// stays where it was. Static only; engine thread.

#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/sprite/sprite.h"

namespace eng {
class ParticleSystem;
}

class TarvoRes {
public:
    TarvoRes() = delete;

    // The picture source: sprite frames (always), plain files under "gfx/",
    // or the one picture "SceneRead/BGScene.png" of the writable directory.
    static int mode;
    static constexpr int kModeFiles = 0;
    static constexpr int kModeFrames = 1;
    static constexpr int kModeReadScene = 2;

    // What a button's picture argument names.
    static constexpr int kPictureName = 0;  // a picture, as createSprite takes it
    static constexpr int kPlainFile = 1;    // a file path (any value but 0)

    // The edge, corner or centre of a button that stays put while pressed.
    static constexpr int kAnchorCentre = 0;
    static constexpr int kAnchorTop = 1;
    static constexpr int kAnchorTopRight = 2;
    static constexpr int kAnchorRight = 3;
    static constexpr int kAnchorBottomRight = 4;
    static constexpr int kAnchorBottom = 5;
    static constexpr int kAnchorBottomLeft = 6;
    static constexpr int kAnchorLeft = 7;
    static constexpr int kAnchorTopLeft = 8;  // and any other code

    using Handler = eng::MenuItem::Handler;

    static constexpr float kPressedScale = 0.9f;
    static constexpr eng::Color3B kPressedColor{166, 166, 166};

    // "tpack/<pack>.plist" with "tpack/<pack>.png"; nothing outside mode 1.
    static void loadTexturePack(const std::string& pack);
    static void unloadTexturePack(const std::string& pack);
    // The same packs decoded on worker threads ahead of their loads, which
    // then only register them; nothing outside mode 1.
    static void decodeTexturePacksAhead(const std::vector<std::string>& packs);

    // A missing picture gives the engine's placeholder sprite.
    [[nodiscard]] static eng::Ptr<eng::Sprite> createSprite(const std::string& name);
    static void initSprite(eng::Sprite* sprite, const std::string& name);

    // plainFile kPictureName: picture is a picture name (as createSprite); otherwise a file path.
    [[nodiscard]] static eng::Ptr<eng::MenuItemSprite> createButton(const std::string& picture, Handler handler, int anchor,
                                                      int plainFile);
    [[nodiscard]] static eng::Ptr<eng::MenuItemSprite> createButton(const std::string& picture, int anchor, int plainFile);
    [[nodiscard]] static eng::Ptr<eng::MenuItemSprite> createButton(const std::string& picture, const std::string& disabledPicture,
                                                      Handler handler, int anchor, int plainFile);
    // An existing item takes the pictures; its disabled look is a third sprite of the same picture.
    static void initButton(eng::MenuItemSprite* item, const std::string& picture, Handler handler, int anchor,
                           int plainFile);
    static void initButton(eng::MenuItemSprite* item, const std::string& picture, const std::string& disabledPicture,
                           Handler handler, int anchor, int plainFile);

    // Where the pressed picture's lower-left corner goes inside the item so
    // that the anchor's edge, corner or centre stays.
    static eng::Vec2 getButtonPosition(const eng::Node* sprite, int anchor);

    // Kinds 0 to 3: the particles take the texture and rectangle of the
    // picture called name (mode 0: the whole texture of "gfx/" + name); other
    // kinds, or a picture not to be had, leave them as they are.
    static void setParticleTexture(eng::ParticleSystem* particle, int kind, const std::string& name);

private:
    static eng::Ptr<eng::Sprite> buttonPicture(const std::string& picture, int plainFile);
    static eng::Ptr<eng::Sprite> pressedPicture(const std::string& picture, int anchor, int plainFile);
};
