#include "ui/KeyFocus.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/key_input.h"
#include "engine/named_values.h"
#include "engine/screen.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_panel.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_pointer.h"
#include "ui/FocusBoard.h"
#include "ui/KeyShortcut.h"
#include "ui/SpatialNav.h"
#include "ui/TalUIButton.h"

thread_local eng::Current<KeyFocus> KeyFocus::instance;
thread_local FocusBoard* FocusBoard::instance = nullptr;

namespace {
using eng::GameObject;
using eng::Rect;
using eng::Vec2;

// Over the popups and the consent panel (20000), under the advert network's full-screen adverts
// (30000), which take every tap while they show.
constexpr int kRingSortingOrder = 25000;
constexpr const char* kNamedValue = "keyFocus";

bool HandlesPointer(const GameObject* go) {
    for (const auto& c : go->components())
        if (c->enabled() && c->HandlesPointer()) return true;
    return false;
}

// The object a tap at `p` goes to: the hit graphic's nearest one that takes pointer events.
GameObject* HandlerAt(Vec2 p) {
    eng::Graphic* g = eng::UIPointer::Raycast(p);
    for (GameObject* go = g ? g->gameObject() : nullptr; go;) {
        if (HandlesPointer(go)) return go;
        eng::Transform* parent = go->transform()->parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

bool IsUnder(const GameObject* go, const GameObject* ancestor) {
    for (const eng::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < eng::Screen::width() && p.y < eng::Screen::height();
}

bool TakesTaps(const GameObject* go) {
    auto* tal = go->GetComponent<TalUIButton>();
    auto* button = go->GetComponent<eng::Button>();
    if (!tal && !button) return false;
    if (button && !button->IsInteractable()) return false;
    return !tal || const_cast<TalUIButton*>(tal)->Interactable();
}

SpatialNav::Direction DirectionOf(eng::InputAction a) {
    switch (a) {
    case eng::InputAction::Up:
        return SpatialNav::Direction::Up;
    case eng::InputAction::Down:
        return SpatialNav::Direction::Down;
    case eng::InputAction::Left:
        return SpatialNav::Direction::Left;
    default:
        return SpatialNav::Direction::Right;
    }
}
} // namespace

std::vector<Rect> KeyFocus::Rects(const std::vector<Target>& targets) {
    std::vector<Rect> out;
    out.reserve(targets.size());
    for (const Target& t : targets)
        out.push_back(t.rect);
    return out;
}

KeyFocus* KeyFocus::Ensure() {
    if (KeyFocus* k = instance) return k;
    GameObject* go = GameObject::Create("KeyFocus");
    eng::DontDestroyOnLoad(go);
    return go->AddComponent<KeyFocus>();
}

eng::Event<>& KeyFocus::BackUnanswered() {
    static thread_local eng::Event<> event;
    return event;
}

bool KeyFocus::Reachable(const GameObject* button) {
    if (!button || !button->activeInHierarchy() || !button->GetComponent<eng::RectTransform>()) return false;
    const Vec2 c = eng::UI::ScreenRectOf(button).Center();
    return OnScreen(c) && HandlerAt(c) == button;
}

void KeyFocus::Awake() {
    instance.Claim(this);
    eng::Engine::Get().keys().onAction.AddListener(this, [this](const eng::ActionEvent& e) { OnAction(e); });
    eng::NamedValues::Register(kNamedValue, [this] {
        GameObject* f = focus_.get();
        nlohmann::json j;
        j["shown"] = ringShown_;
        j["target"] = f ? nlohmann::json(f->path()) : nlohmann::json();
        j["tile"] = f && focusIsTile_;
        return j;
    });
    BuildRing();
}

void KeyFocus::OnDestroy() {
    eng::NamedValues::Unregister(kNamedValue);
    instance.Release(this);
}

// Targets ---------------------------------------------------------------------------------------------

void KeyFocus::CollectButtons(GameObject* go, std::vector<Target>& out) const {
    if (!go->activeInHierarchy() || go == ring_) return;
    if (TakesTaps(go)) {
        const Rect r = eng::UI::ScreenRectOf(go);
        const Vec2 c = r.Center();
        if (r.w > 0 && r.h > 0) {
            Target t;
            t.object = go;
            t.rect = r;
            t.shortcut = go->GetComponent<KeyShortcut>();
            if (OnScreen(c) && HandlerAt(c) == go) {
                out.push_back(t);
            } else if (auto* scroll = go->GetComponentInParent<eng::ScrollRect>()) {
                // A list's cell out of its view: focusing it scrolls it in.
                eng::RectTransform* view = scroll->viewRect();
                const Rect v = view ? view->ScreenRect() : Rect{};
                if (!v.Contains(c) && OnScreen(v.Center()) &&
                    IsUnder(HandlerAt(v.Center()), scroll->gameObject())) {
                    t.scroll = scroll;
                    out.push_back(t);
                }
            }
        }
    }
    for (eng::Transform* child : go->transform()->children())
        CollectButtons(child->gameObject(), out);
}

std::vector<KeyFocus::Target> KeyFocus::Buttons() const {
    std::vector<Target> out;
    for (eng::Canvas* canvas : eng::Canvas::ActiveCanvases())
        CollectButtons(canvas->gameObject(), out);
    return out;
}

std::vector<KeyFocus::Target> KeyFocus::Targets() const {
    std::vector<Target> out;
    if (FocusBoard* board = FocusBoard::instance; board && board->Playing()) {
        std::vector<GameObject*> tiles;
        board->TakeableTiles(tiles);
        bool covered = false;
        for (GameObject* go : tiles) {
            Target t;
            t.object = go;
            t.tile = true;
            if (!eng::Harness::ScreenRectOf(go, t.rect) || !OnScreen(t.rect.Center())) continue;
            // A popup over the board takes the taps a tile would get.
            if (eng::UIPointer::Raycast(t.rect.Center())) {
                covered = true;
                continue;
            }
            out.push_back(t);
        }
        // While the board is played a focus on it stays there, also for the moment no tile can be
        // taken (one just taken, the next uncovering); a tutorial holding every tile leaves the buttons.
        if (!out.empty() || (!covered && focus_.get() && focusIsTile_)) return out;
    }
    return Buttons();
}

int KeyFocus::Revalidate(const std::vector<Target>& targets) {
    GameObject* f = focus_.get();
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].object == f) {
            focusRect_ = targets[i].rect;
            hasRect_ = true;
            focusIsTile_ = targets[i].tile;
            return static_cast<int>(i);
        }
    if (targets.empty()) return -1;
    // A popup's own choice first (the safe answer to a question), the topmost.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (it->shortcut && it->shortcut->preferred) {
            FocusOn(*it);
            return static_cast<int>(targets.rend() - it - 1);
        }
    // Else from where the focus was; the first time, from the middle of the board or of the screen.
    Vec2 from{eng::Screen::width() / 2.0f, eng::Screen::height() / 2.0f};
    if (hasRect_) {
        from = focusRect_.Center();
    } else if (targets.front().tile) {
        Rect box = targets.front().rect;
        for (const Target& t : targets) {
            const float right = std::max(box.x + box.w, t.rect.x + t.rect.w);
            const float bottom = std::max(box.y + box.h, t.rect.y + t.rect.h);
            box.x = std::min(box.x, t.rect.x);
            box.y = std::min(box.y, t.rect.y);
            box.w = right - box.x;
            box.h = bottom - box.y;
        }
        from = box.Center();
    }
    const int i = SpatialNav::Nearest(from, Rects(targets));
    FocusOn(targets[i]);
    return i;
}

// Actions ---------------------------------------------------------------------------------------------

void KeyFocus::OnAction(const eng::ActionEvent& e) {
    using A = eng::InputAction;
    const bool wasActive = keysActive_;
    keysActive_ = true;
    if (e.action == A::Back || e.action == A::Command) {
        const std::vector<Target> buttons = Buttons();
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            const KeyShortcut* s = it->shortcut;
            if (!s || it->scroll) continue;
            const bool answers = e.action == A::Back ? s->back
                                                     : (e.letter && s->letter == e.letter) ||
                                                           (e.pad != eng::PadButton::None && s->pad == e.pad);
            if (answers) {
                Tap(it->object);
                return;
            }
        }
        const bool anyReachable =
            std::any_of(buttons.begin(), buttons.end(), [](const Target& t) { return !t.scroll; });
        if (e.action == A::Back && anyReachable) BackUnanswered().Invoke();
        return;
    }
    const std::vector<Target> targets = Targets();
    const int current = Revalidate(targets);
    // The first key after taps only shows where the focus is.
    if (current < 0 || !wasActive) return;
    int next = -1;
    switch (e.action) {
    case A::Up:
    case A::Down:
    case A::Left:
    case A::Right:
        next = SpatialNav::Step(targets[current].rect, Rects(targets), DirectionOf(e.action));
        break;
    case A::Next:
    case A::Previous:
        next = SpatialNav::InReadingOrder(current, Rects(targets), e.action == A::Next ? 1 : -1);
        break;
    case A::Submit:
        if (!e.repeat) Press(targets[current]);
        return;
    default:
        return;
    }
    if (next >= 0) FocusOn(targets[next]);
}

void KeyFocus::FocusOn(const Target& t) {
    focus_ = t.object->ref();
    focusRect_ = t.rect;
    hasRect_ = true;
    focusIsTile_ = t.tile;
    if (!t.tile) ScrollIntoView(t);
}

void KeyFocus::Press(const Target& t) {
    if (t.tile) {
        if (FocusBoard* board = FocusBoard::instance) board->Take(t.object);
        return;
    }
    Tap(t.object);
}

void KeyFocus::Tap(GameObject* button) {
    // One tap at a time: a second key before the first tap's release is the same press.
    if (releaseCountdown_ > 0) return;
    const Vec2 c = eng::UI::ScreenRectOf(button).Center();
    eng::Harness::Press(c, eng::KeyInput::kKeyPointer);
    pressedAt_ = c;
    releaseCountdown_ = 2; // the press goes out next frame, the release the frame after, as a finger's
}

void KeyFocus::ScrollIntoView(const Target& t) {
    eng::ScrollRect* scroll = t.scroll ? t.scroll : t.object->GetComponentInParent<eng::ScrollRect>();
    eng::RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (!view) return;
    const Rect v = view->ScreenRect();
    if (v.h <= 0) return;
    const float unitsPerPixel = view->rect().h / v.h;
    // A little of the next row shows, so the list is seen to go on.
    const float margin = std::min(t.rect.h / 4, v.h / 8);
    float by = 0;
    if (t.rect.y < v.y + margin) {
        by = t.rect.y - v.y - margin;
    } else if (t.rect.y + t.rect.h > v.y + v.h - margin) {
        by = t.rect.y + t.rect.h - (v.y + v.h) + margin;
    }
    if (by != 0) scroll->SetScrollOffset(scroll->scrollOffset() + by * unitsPerPixel);
}

// Frames ----------------------------------------------------------------------------------------------

void KeyFocus::Update() {
    if (releaseCountdown_ > 0 && --releaseCountdown_ == 0)
        eng::Harness::Release(pressedAt_, eng::KeyInput::kKeyPointer);
}

void KeyFocus::LateUpdate() {
    const bool shown = eng::Engine::Get().keys().focusShown();
    keysActive_ = shown;
    int current = -1;
    std::vector<Target> targets;
    if (shown) {
        targets = Targets();
        current = Revalidate(targets);
    }
    const bool wasShown = ringShown_;
    ringShown_ = current >= 0;
    if (ring_->activeSelf() != ringShown_) ring_->SetActive(ringShown_);
    const Rect placed = ringShown_ ? targets[current].rect : Rect{};
    ringSettled_ = wasShown == ringShown_ && placed == ringRect_;
    ringRect_ = placed;
    if (ringShown_) PlaceRing(placed);
}

// A ring that stood still last frame stands still until something else moves (input, a tween, a
// layout), which makes that frame run anyway: a keyboard player's idle screen costs no frames.
bool KeyFocus::FrameIsIdle() const {
    return releaseCountdown_ == 0 && (!ringShown_ || ringSettled_);
}

// The ring ----------------------------------------------------------------------------------------------

void KeyFocus::BuildRing() {
    ring_ = GameObject::Create("KeyFocusRing", gameObject()->transform());
    ring_->AddComponent<eng::RectTransform>();
    ring_->AddComponent<eng::Canvas>()->SetSortingOrder(kRingSortingOrder);
    // Four dark bars under four bright ones: the ring shows on the light panels and the dark board.
    for (int i = 0; i < 8; ++i) {
        GameObject* bar = GameObject::Create(i < 4 ? "edge" : "line", ring_->transform());
        auto* rt = bar->AddComponent<eng::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        auto* panel = bar->AddComponent<eng::RoundedPanel>();
        panel->color = i < 4 ? eng::Color::Hex(0x1b2450) : eng::Color::Hex(0xffd21f);
        panel->radius = 4;
        panel->raycastTarget = false; // the ring never takes a tap, nor hides what a tap would reach
        ringBars_[i] = rt;
    }
    ring_->SetActive(false);
}

void KeyFocus::PlaceRing(const Rect& r) {
    const float unit = std::max(1.0f, std::min(eng::Screen::width(), eng::Screen::height()) / 540.0f);
    const float line = 5 * unit, edge = 2 * unit;
    const float gap = std::max(2 * unit, std::min(r.w, r.h) * 0.04f);
    for (int layer = 0; layer < 2; ++layer) {
        // The dark edge is the bright line grown by `edge` on every side.
        const float grow = layer == 0 ? edge : 0;
        const float x = r.x - gap - line - grow, y = r.y - gap - line - grow;
        const float w = r.w + 2 * (gap + line + grow), h = r.h + 2 * (gap + line + grow);
        const float t = line + 2 * grow;
        const Rect bars[4] = {{x, y, w, t}, {x, y + h - t, w, t}, {x, y, t, h}, {x + w - t, y, t, h}};
        for (int i = 0; i < 4; ++i) {
            eng::RectTransform* rt = ringBars_[layer * 4 + i];
            rt->anchoredPosition = {bars[i].x, -bars[i].y};
            rt->sizeDelta = {bars[i].w, bars[i].h};
        }
    }
}
