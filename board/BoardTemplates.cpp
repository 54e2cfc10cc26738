/*
 * Builds the board's scene objects in code and registers the builders by name, so that tiles, bar
 * entries and the pointing hand can be created as templates. The tile builder puts together a root
 * with its touch collider, a group of pictures and a cover detector, and wires them to the tile
 * component. Faces, shadows and the slot bar are drawn as bitmaps on first request and found again
 * by name afterwards. RegisterBoardTemplates has to run before one of these templates is asked
 * for.
 */
#include "board/BoardTemplates.h"

#include "board/ItemTile.h"
#include "board/ItemTileCheckCollision.h"
#include "board/ItemTileSlot.h"
#include "board/LevelFile.h"
#include "engine/assets.h"
#include "engine/bitmap.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"

namespace {
// Pictures are drawn at this scale and the sprite is given the same value, so a well of 1.14 units
// is drawn 114 pixels wide and shows as 1.14 units again.
constexpr float kPixelsPerUnit = 100;

// A generated sprite, made on first use. The picture is drawn once per process (each lambda is its
// own instantiation, so its own static) and shared by every engine: a bot plays hundreds of games,
// each on a fresh engine, and drawing the bar's blurred shadow cost a third of a game.
template <class Make> std::shared_ptr<const eng::Sprite> Generated(const char* name, Make make) {
    // The current engine is asked first. If it lacks the sprite, a new one is made around the
    // static picture, which is drawn only on the first pass through the next line.
    if (auto s = eng::Sprites::FindGenerated(name)) return s;
    static const std::shared_ptr<const eng::Bitmap> picture = std::make_shared<const eng::Bitmap>(make());
    return eng::Sprites::CreateGenerated(name, picture, kPixelsPerUnit);
}

std::shared_ptr<const eng::Sprite> TileFaceSprite() {
    return Generated("board/tile_face", [] {
        eng::RoundedRectStyle st;
        st.width = st.height = static_cast<int>(TILE_FACE_SIZE * kPixelsPerUnit);
        st.radius = 18;
        st.gradient = true;
        st.fill = eng::Color::Hex(0xfffdf6);
        st.fillBottom = eng::Color::Hex(0xf1e6cf);
        st.outlineWidth = 3;
        st.outlineColor = eng::Color::Hex(0xc9b48f);
        st.shadowBlur = 4;
        st.shadowOffset = {0, 4};
        st.shadowColor = {0, 0, 0, 0.30f};
        return eng::Bitmap::RoundedRect(st);
    });
}

std::shared_ptr<const eng::Sprite> TileShadowSprite() {
    return Generated("board/tile_shadow", [] {
        eng::RoundedRectStyle st;
        st.width = st.height = static_cast<int>(TILE_FACE_SIZE * kPixelsPerUnit);
        st.radius = 18;
        st.fill = {0.08f, 0.06f, 0.12f, 0.55f};
        return eng::Bitmap::RoundedRect(st);
    });
}

eng::SpriteRenderer* AddRenderer(const char* name, eng::Transform* parent,
                                 std::shared_ptr<const eng::Sprite> sprite, eng::Vec2 size) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->size = size;
    return r;
}

eng::GameObject* BuildItemTile(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("ItemTile", parent);
    root->AddComponent<eng::BoxCollider2D>(eng::Vec2{TILE_TOUCH_SIZE, TILE_TOUCH_SIZE});
    auto* tile = root->AddComponent<ItemTile>();

    eng::GameObject* group = eng::GameObject::Create("objGroup", root->transform());
    tile->objGroup = group;
    // Created in drawing order: one layer and order for all three, ties drawn in creation order.
    tile->bg = AddRenderer("bg", group->transform(), TileFaceSprite(), {0, 0});
    // No sprite yet: the builder is not told the tile's kind.
    tile->icon = AddRenderer("icon", group->transform(), nullptr, {TILE_ICON_SIZE, TILE_ICON_SIZE});
    tile->shadow = AddRenderer("shadow", group->transform(), TileShadowSprite(), {0, 0});
    tile->shadow->gameObject()->SetActive(false);

    eng::GameObject* detector = eng::GameObject::Create("checkCollision", root->transform());
    detector->tag = ItemTileCheckCollision::TAG;
    detector->transform()->SetLocalPosition({0, 0, 0.5f});
    // The same measure as in BoardModel::Covers. Scene and model agree on what is covered only
    // while both use it.
    detector->AddComponent<eng::BoxCollider2D>(eng::Vec2{LEVEL_COVER_SIZE, LEVEL_COVER_SIZE}, eng::Vec2{},
                                               true);
    auto* check = detector->AddComponent<ItemTileCheckCollision>();
    // Tile and detector point at each other, so either can reach its partner without a search.
    check->itemTile = tile;
    tile->itemTileCheckCollision = check;
    return root;
}

eng::GameObject* BuildItemTileSlot(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("ItemTileSlot", parent);
    root->AddComponent<ItemTileSlot>();
    return root;
}

eng::GameObject* BuildHandGuide(eng::Transform* parent) {
    eng::GameObject* root = eng::GameObject::Create("HandGuide", parent);
    // The picture is a child so that its offset stays apart from the root's position: whoever
    // places the hand puts the root on the target itself.
    eng::GameObject* picture = eng::GameObject::Create("hand", root->transform());
    // The fingertip points at the tile's centre from below right.
    picture->transform()->SetLocalPosition({0.45f, -0.55f, 0});
    auto* r = picture->AddComponent<eng::SpriteRenderer>();
    r->SetSprite("Sprite/ui/hand");
    r->size = {1.1f, 1.1f};
    r->sortingLayerName = "TutMove";
    r->sortingOrder = 1000;
    return root;
}
} // namespace

std::shared_ptr<const eng::Sprite> SlotBarSprite() {
    return Generated("board/slot_bar", [] {
        const float ppu = kPixelsPerUnit;
        const int wells = 7;
        const float pad = 0.22f;
        const float wellSize = 1.14f;
        eng::RoundedRectStyle st;
        // With the 1.2 tile step this is 7 * 1.2 + 2 * 0.22 = 8.84 units, about 884 pixels before
        // any room the shadow may need.
        st.width = static_cast<int>((ItemTile::TILE_SIZE * wells + 2 * pad) * ppu);
        st.height = static_cast<int>(1.8f * ppu);
        st.radius = 34;
        st.gradient = true;
        st.fill = eng::Color::Hex(0x8a5a3c);
        st.fillBottom = eng::Color::Hex(0x6b4029);
        st.outlineWidth = 4;
        st.outlineColor = eng::Color::Hex(0x4a2a18);
        st.shadowBlur = 8;
        st.shadowOffset = {0, 6};
        eng::Bitmap img = eng::Bitmap::RoundedRect(st);
        // Wells centred 0.3 units above the bar's centre, where the slot entries rest.
        const float cx = img.width() / 2.0f, cy = img.height() / 2.0f - 0.3f * ppu;
        // Well 3 sits on the centre line and the others step 120 pixels to either side; at 114
        // pixels wide, neighbours are 6 pixels apart.
        for (int i = 0; i < wells; ++i) {
            float x = cx + ItemTile::TILE_SIZE * (i - 3) * ppu - wellSize * ppu / 2;
            eng::Rect well{x, cy - wellSize * ppu / 2, wellSize * ppu, wellSize * ppu};
            img.FillRoundedRect(well, 16, {0.18f, 0.09f, 0.04f, 0.55f});
            img.StrokeRoundedRect(well, 16, 2, {1, 1, 1, 0.12f});
        }
        return img;
    });
}

void RegisterBoardTemplates() {
    // The string is the key a template is asked for by, so renaming one means changing its users
    // too.
    eng::Assets::RegisterTemplate("ItemTile", BuildItemTile);
    eng::Assets::RegisterTemplate("ItemTileSlot", BuildItemTileSlot);
    eng::Assets::RegisterTemplate("HandGuide", BuildHandGuide);
}
