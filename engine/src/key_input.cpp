/*
 * Turns raw key, gamepad and stick input into ActionEvents for the listeners of onAction. The
 * input methods only add to queue_; Dispatch applies the entries in the order they came and then
 * emits a repeat if one is due. The d-pad and the stick share one held direction, held_, whose
 * repeats are timed on the unscaled clock, whereas keyboard repeats arrive from the system already
 * marked.
 */
#include "engine/key_input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/time.h"

namespace eng {
namespace {
// Returned when no repeat is pending; it is finite, so it can still be compared and added to.
constexpr double kNever = 1e30;

int Index(PadButton b) {
    return static_cast<int>(b);
}

// What a pad button means; Command for the ones the game maps itself.
InputAction PadAction(PadButton b) {
    switch (b) {
    case PadButton::A:
        return InputAction::Submit;
    case PadButton::B:
        return InputAction::Back;
    case PadButton::DPadUp:
        return InputAction::Up;
    case PadButton::DPadDown:
        return InputAction::Down;
    case PadButton::DPadLeft:
        return InputAction::Left;
    case PadButton::DPadRight:
        return InputAction::Right;
    default:
        return InputAction::Command;
    }
}

bool IsDirection(InputAction a) {
    return a == InputAction::Up || a == InputAction::Down || a == InputAction::Left ||
           a == InputAction::Right;
}
} // namespace

void KeyInput::KeyDown(Key key, char letter, bool shift, bool systemRepeat) {
    Raw r{Raw::Kind::Key};
    r.key = key;
    r.letter = letter;
    r.shift = shift;
    r.repeat = systemRepeat;
    queue_.push_back(r);
}

void KeyInput::PadDown(PadButton button) {
    if (button == PadButton::None) return;
    Raw r{Raw::Kind::PadDown};
    r.pad = button;
    queue_.push_back(r);
}

void KeyInput::PadUp(PadButton button) {
    if (button == PadButton::None) return;
    Raw r{Raw::Kind::PadUp};
    r.pad = button;
    queue_.push_back(r);
}

void KeyInput::PadStick(float x, float y) {
    Raw r{Raw::Kind::Stick};
    // std::clamp would let a NaN through, so a reading that is not finite counts as centred.
    r.x = std::isfinite(x) ? std::clamp(x, -1.0f, 1.0f) : 0;
    r.y = std::isfinite(y) ? std::clamp(y, -1.0f, 1.0f) : 0;
    queue_.push_back(r);
}

void KeyInput::PadReleaseAll() {
    // Queued like the rest, so it also releases the buttons pressed earlier in the same queue.
    queue_.push_back(Raw{Raw::Kind::ReleaseAll});
}

void KeyInput::Emit(const ActionEvent& e) {
    // Set before the listeners run, so they already see the focus as shown.
    focusShown_ = true;
    onAction.Invoke(e);
}

int KeyInput::HeldDirection() const {
    // The d-pad is asked first. Otherwise the stick's longer axis decides once it reaches
    // deadZone, and a tie goes to the vertical: with a deadZone of 0.5, (0.9, -0.4) is Right and
    // (0.7, -0.7) is Up.
    for (PadButton b : {PadButton::DPadUp, PadButton::DPadDown, PadButton::DPadLeft, PadButton::DPadRight})
        if (padDown_[Index(b)]) return static_cast<int>(PadAction(b));
    const float ax = std::fabs(stickX_), ay = std::fabs(stickY_);
    if (std::max(ax, ay) < deadZone) return kNone;
    if (ax > ay) return static_cast<int>(stickX_ > 0 ? InputAction::Right : InputAction::Left);
    return static_cast<int>(stickY_ > 0 ? InputAction::Down : InputAction::Up);
}

// A new direction acts at once and starts its repeat; letting go ends it.
void KeyInput::UpdateHeld() {
    const int now = HeldDirection();
    // A stick that wavers within one direction stops here, so it neither acts again nor restarts
    // the delay.
    if (now == held_) return;
    held_ = now;
    if (held_ == kNone) return;
    nextRepeat_ = Time::unscaledTime() + repeatDelay;
    ActionEvent e;
    e.action = static_cast<InputAction>(held_);
    Emit(e);
}

void KeyInput::Apply(const Raw& r) {
    switch (r.kind) {
    case Raw::Kind::Key: {
        ActionEvent e;
        switch (r.key) {
        case Key::Up:
            e.action = InputAction::Up;
            break;
        case Key::Down:
            e.action = InputAction::Down;
            break;
        case Key::Left:
            e.action = InputAction::Left;
            break;
        case Key::Right:
            e.action = InputAction::Right;
            break;
        case Key::Enter:
        case Key::Space:
            e.action = InputAction::Submit;
            break;
        case Key::Tab:
            e.action = r.shift ? InputAction::Previous : InputAction::Next;
            break;
        case Key::Escape:
        case Key::Back:
            e.action = InputAction::Back;
            break;
        case Key::Letter:
            // Digits and signs produce no action; letters are lowered below, so listeners see one
            // case whatever Shift does.
            if (!std::isalpha(static_cast<unsigned char>(r.letter))) return;
            e.action = InputAction::Command;
            e.letter = static_cast<char>(std::tolower(static_cast<unsigned char>(r.letter)));
            break;
        }
        // Holding Enter submits once and holding Escape goes back once; only directions pass on
        // the system's repeats.
        if (r.repeat && !IsDirection(e.action)) return;
        e.repeat = r.repeat;
        Emit(e);
        break;
    }
    case Raw::Kind::PadDown: {
        // A second press report without a release in between is not a new press.
        const bool was = padDown_[Index(r.pad)];
        padDown_[Index(r.pad)] = true;
        const InputAction a = PadAction(r.pad);
        if (IsDirection(a)) {
            // The d-pad wins over the stick; a second direction pressed takes over.
            if (!was) {
                // Clearing held_ makes UpdateHeld act even if the stick already held this
                // direction. The other directions are released because HeldDirection looks in a
                // fixed order: with Up held, pressing Left would otherwise still give Up. Letting
                // go of Left later does not bring Up back.
                held_ = kNone;
                for (PadButton b :
                     {PadButton::DPadUp, PadButton::DPadDown, PadButton::DPadLeft, PadButton::DPadRight})
                    if (b != r.pad) padDown_[Index(b)] = false;
            }
            UpdateHeld();
        } else if (!was) {
            ActionEvent e;
            e.action = a;
            e.pad = r.pad;
            Emit(e);
        }
        break;
    }
    case Raw::Kind::PadUp:
        padDown_[Index(r.pad)] = false;
        // If the stick is still tilted when the d-pad is let go, its direction takes over and acts
        // at once.
        UpdateHeld();
        break;
    case Raw::Kind::Stick:
        stickX_ = r.x;
        stickY_ = r.y;
        UpdateHeld();
        break;
    case Raw::Kind::ReleaseAll:
        std::fill(std::begin(padDown_), std::end(padDown_), false);
        stickX_ = stickY_ = 0;
        // Dropped directly, so no action is emitted and no repeat follows.
        held_ = kNone;
        break;
    }
}

void KeyInput::Dispatch() {
    // Listeners may queue more (a test's key from inside a handler): that waits for the next frame.
    std::vector<Raw> queue;
    // Swapping leaves queue_ empty for what listeners add, and keeps the loop's vector from
    // growing while it is walked.
    queue.swap(queue_);
    for (const Raw& r : queue)
        Apply(r);
    // A repeat waits while there was raw input in this call. The small tolerance keeps rounding
    // from delaying a repeat when the clock is stepped exactly to its due time.
    if (held_ != kNone && queue.empty() && Time::unscaledTime() + 1e-9 >= nextRepeat_) {
        // Keeps the beat but does not make up for a long frame. With an interval of 0.1 and a
        // repeat due at 1.0, running at 1.02 sets the next to 1.1; running at 1.5 sets it to 1.55
        // rather than to the past.
        nextRepeat_ = std::max(nextRepeat_ + repeatInterval, Time::unscaledTime() + repeatInterval * 0.5);
        ActionEvent e;
        e.action = static_cast<InputAction>(held_);
        e.repeat = true;
        Emit(e);
    }
}

bool KeyInput::quiet() const {
    // Uses the same tolerance as Dispatch, so true means that a Dispatch at this moment would emit
    // nothing.
    return queue_.empty() && (held_ == kNone || Time::unscaledTime() + 1e-9 < nextRepeat_);
}

double KeyInput::SecondsUntilRepeat() const {
    if (held_ == kNone) return kNever;
    // An overdue repeat gives 0, not a negative wait.
    return std::max(0.0, nextRepeat_ - Time::unscaledTime());
}

} // namespace eng
