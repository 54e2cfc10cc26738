// Temporary bodies so the header links; replaced by the tween system.
#include "engine/tween.h"

namespace eng {
// Gives the tween interface bodies that do nothing, so code that calls it links and runs but
// nothing moves. Setters return the object they were called on, so chained calls still work, while
// the functions that make tweens return default handles and drop their arguments. EaseValue and
// the TweenSystem members are also defined in tween_ease.cpp and tween_system.cpp, so a program
// can link only one of the two sets.
float EaseValue(Ease, float t) { return t; }
TweenLink::TweenLink(GameObject*) {}
TweenLink::TweenLink(Component*) {}
TweenLink::TweenLink(const Transform*) {}
// A link always reads as alive, whatever object it was made from.
bool TweenLink::Alive() const { return true; }
Tween& Tween::SetEase(Ease) { return *this; }
Tween& Tween::SetEase(EaseCurve) { return *this; }
Tween& Tween::SetDelay(float) { return *this; }
Tween& Tween::SetLoops(int, LoopType) { return *this; }
Tween& Tween::SetRelative(bool) { return *this; }
Tween& Tween::SetUpdate(bool) { return *this; }
Tween& Tween::Set(const TweenSettings&) { return *this; }
Tween& Tween::OnUpdate(std::function<void()>) { return *this; }
// The function is dropped and not called, so a caller that waits for completion to go on will wait
// for ever.
Tween& Tween::OnComplete(std::function<void()>) { return *this; }
Tween& Tween::SetTarget(const void*) { return *this; }
Tween& Tween::SetId(int) { return *this; }
Tween& Tween::SetLink(TweenLink) { return *this; }
void Tween::Kill(bool) {}
// Does not jump to the end value either; the target keeps what it had.
void Tween::Complete() {}
void Tween::Pause() {}
void Tween::Play() {}
// False even right after creation, so a loop that waits while a tween is active ends at once.
bool Tween::IsActive() const { return false; }
bool Tween::IsPlaying() const { return false; }
float Tween::Duration(bool) const { return 0; }
float Tween::Elapsed() const { return 0; }
int Tween::CompletedLoops() const { return 0; }
const void* Tween::target() const { return nullptr; }
Sequence& Sequence::Append(Tween) { return *this; }
Sequence& Sequence::AppendInterval(float) { return *this; }
Sequence& Sequence::AppendCallback(std::function<void()>) { return *this; }
Sequence& Sequence::Join(Tween) { return *this; }
Sequence& Sequence::Insert(float, Tween) { return *this; }
Sequence& Sequence::InsertCallback(float, std::function<void()>) { return *this; }
Sequence& Sequence::Prepend(Tween) { return *this; }
Sequence& Sequence::PrependInterval(float) { return *this; }
// Neither the getter nor the setter is called, so the end value is not applied.
Tween Tweens::To(std::function<float()>, std::function<void(float)>, float, float, TweenLink) { return {}; }
Tween Tweens::To(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float, TweenLink) { return {}; }
Tween Tweens::To(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float, TweenLink) { return {}; }
Tween Tweens::To(std::function<Color()>, std::function<void(Color)>, Color, float, TweenLink) { return {}; }
Sequence Tweens::NewSequence(TweenLink) { return {}; }
// Zero means that no tween matched.
int Tweens::Kill(const void*, bool) { return 0; }
int Tweens::KillById(int, bool) { return 0; }
void Tweens::KillAll(bool) {}
bool Tweens::IsTweening(const void*) { return false; }
int Tweens::ActiveCount() { return 0; }
Tween DOMove(Transform*, Vec3, float) { return {}; }
Tween DOMoveX(Transform*, float, float) { return {}; }
Tween DOMoveY(Transform*, float, float) { return {}; }
Tween DOLocalMove(Transform*, Vec3, float) { return {}; }
Tween DOLocalMoveX(Transform*, float, float) { return {}; }
Tween DOLocalMoveY(Transform*, float, float) { return {}; }
Tween DORotate(Transform*, Vec3, float, RotateMode) { return {}; }
Tween DOLocalRotate(Transform*, Vec3, float, RotateMode) { return {}; }
Tween DOScale(Transform*, Vec3, float) { return {}; }
Tween DOScale(Transform*, float, float) { return {}; }
Tween DOPunchPosition(Transform*, Vec3, float, int, float) { return {}; }
Tween DOPunchRotation(Transform*, Vec3, float, int, float) { return {}; }
Tween DOPunchScale(Transform*, Vec3, float, int, float) { return {}; }
// Empty, but it must be a complete type here: make_unique builds one below, and the destructor of
// impl_ deletes it.
class TweenSystemImpl {};
TweenSystem::TweenSystem() : impl_(std::make_unique<TweenSystemImpl>()) {}
// Defaulted after the class above, because unique_ptr cannot delete an incomplete type.
TweenSystem::~TweenSystem() = default;
void TweenSystem::Step(float, float) {}
} // namespace eng
