/*
 * Builds a small world of a camera and two overlapping sprites, then a canvas with one panel
 * holding a title, a button, a tap counter and a recycled list. BuildDemoScene is the way in, and
 * Fruit and Label make the repeated pieces. The tap count is kept nowhere but in the counter's
 * text, which the button's handler finds by object path, reads and rewrites. Renaming Canvas,
 * Panel, Taps or Text therefore stops the counting.
 */
#include "scenes/DemoScene.h"

#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/tween.h"
#include "engine/ui/ui.h"
#include "menu/SoundManager.h"

namespace {

// Both fruits are 3 by 3 units and sit 1.6 apart across and 0.8 apart in height, so they overlap
// by 1.4 by 2.2 and the layer decides which is seen there.
eng::GameObject* Fruit(const std::string& name, int picture, eng::Vec3 at, const char* layer) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite("Sprite/fruits/" + std::to_string(picture));
    sr->size = {3, 3};
    sr->sortingLayerName = layer;
    return go;
}

// The text gets its own child stretched over the parent, so the parent's rectangle sets the text's
// area and the parent can still carry a panel or a button.
eng::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text, float size,
                 eng::Color color) {
    eng::GameObject* go = eng::UI::CreateElement(name, parent);
    go->GetComponent<eng::RectTransform>()->StretchToParent();
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    return t;
}

void BuildDemo() {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    // Half the visible height: the view is 22.08 units tall.
    camera->orthographicSize = 11.04f;
    camera->backgroundColor = eng::Color::Hex(0xbfe8d0);

    // The apple is on the higher layer, so it covers the orange even though it was created first.
    Fruit("Apple", 1, {-0.8f, 6, 0}, "Floor2");
    Fruit("Orange", 3, {0.8f, 5.2f, 0}, "Floor1");

    eng::GameObject* canvas = eng::UI::CreateCanvas("Canvas");
    eng::GameObject* panel = eng::UI::CreateElement("Panel", canvas->transform());
    panel->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {900, 1000}, {0, -250});
    auto* bg = panel->AddComponent<eng::RoundedPanel>();
    bg->color = eng::Color::Hex(0xfff8ec);
    bg->radius = 48;
    bg->outlineWidth = 6;
    bg->outlineColor = eng::Color::Hex(0xe0b070);
    bg->shadowBlur = 24;

    eng::GameObject* title = eng::UI::CreateElement("Title", panel->transform());
    title->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 1}, {800, 120}, {0, -40});
    Label(title->transform(), "Text", "Tiletrio engine demo", 64, eng::Color::Hex(0x5a3a1a));

    eng::GameObject* button = eng::UI::CreateElement("Button", panel->transform());
    button->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 1}, {520, 150}, {0, -200});
    auto* face = button->AddComponent<eng::RoundedPanel>();
    face->color = eng::Color::Hex(0x4cc35a);
    face->radius = 40;
    face->shadowBlur = 12;
    auto* btn = button->AddComponent<eng::Button>();
    Label(button->transform(), "Text", "Tap me", 64, eng::Color::White());
    // The listener keeps a plain pointer, which fits because it points at the button that holds
    // the listener.
    eng::Transform* bt = button->transform();
    btn->onClick.AddListener([bt] {
        // A tap during the 0.3 s punch would otherwise start from a half-punched scale and settle
        // there, so the old tween goes first and the scale returns to 1.
        eng::Tweens::Kill(bt);
        bt->SetLocalScale({1, 1, 1});
        eng::DOPunchScale(bt, {0.2f, 0.2f, 0}, 0.3f, 8, 1);
        if (SoundManager::instance) SoundManager::instance->PlaySound_Click();
        // Looked up at the tap, since the counter is created only after this listener.
        if (eng::GameObject* count = eng::GameObject::Find("Canvas/Panel/Taps/Text"))
            if (auto* t = count->GetComponent<eng::Text>()) {
                // For "Taps: 9" the colon is at 4, the number starts at 6, and 9 + 1 gives 10. The
                // text must keep a colon, one space and a number.
                int n = std::stoi(t->text.substr(t->text.find(':') + 2)) + 1;
                t->text = "Taps: " + std::to_string(n);
            }
    });

    eng::GameObject* taps = eng::UI::CreateElement("Taps", panel->transform());
    taps->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 1}, {600, 80}, {0, -370});
    Label(taps->transform(), "Text", "Taps: 0", 48, eng::Color::Hex(0x5a3a1a));

    // A list of 1000 rows that binds only what is visible.
    eng::GameObject* list = eng::UI::CreateElement("List", panel->transform());
    list->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0}, {800, 480}, {0, 40});
    auto* listBg = list->AddComponent<eng::RoundedPanel>();
    listBg->color = eng::Color::Hex(0xf1e2c8);
    listBg->radius = 24;
    list->AddComponent<eng::RectMask2D>();
    eng::GameObject* content = eng::UI::CreateElement("Content", list->transform());
    auto* contentRect = content->GetComponent<eng::RectTransform>();
    // Spans the list's width and hangs from its top edge, so added height extends downwards.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto* scroll = list->AddComponent<eng::ScrollRect>();
    scroll->content = contentRect->ref<eng::RectTransform>();
    auto* grid = list->AddComponent<eng::RecyclingGrid>();
    grid->columns = 1;
    grid->cellSize = {760, 90};
    grid->spacing = {0, 12};
    grid->createCell = [](eng::Transform* parent) {
        eng::GameObject* cell = eng::UI::CreateElement("Row", parent);
        auto* p = cell->AddComponent<eng::RoundedPanel>();
        p->color = eng::Color::White();
        p->radius = 20;
        Label(cell->transform(), "Text", "", 44, eng::Color::Hex(0x5a3a1a));
        return cell;
    };
    // Cells are reused for other rows, so whatever depends on the index must be set here; index 0
    // shows "Level 1".
    grid->bind = [](eng::GameObject* cell, int index) {
        cell->transform()->Find("Text")->gameObject()->GetComponent<eng::Text>()->text =
            "Level " + std::to_string(index + 1);
    };
    // Comes last, when the sizes and both callbacks are in place.
    grid->SetItemCount(1000);
}

} // namespace

void BuildDemoScene() {
    BuildDemo();
}
