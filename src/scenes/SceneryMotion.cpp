#include "scenes/SceneryMotion.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/time/Turns.h"

namespace {

constexpr float kBobsPerSecond = 0.25f;
constexpr float kBobPhaseStep = 0.37f;  // turns between one mover's bob and the next one's
constexpr float kBeatsPerSecond = 2.5f;
constexpr float kBeatDegrees = 18.0f;

// The clock itself never reaches the float sine: only the turn within a turn does.
float TurnAt(double time, double perSecond) {
    return static_cast<float>(platform::TurnAt(time, perSecond));
}

// How far into its lap the mover is: std::fmod(speed * time + span, lap) to the last bit. A
// mover seldom starts a new lap between two frames, so the last frame's whole laps are tried
// first (a lap is twice a float); a new lap, or none known yet, goes the long way.
double Travel(SceneryMotion::Mover& mover, double time) {
    const double value = mover.speed * time + mover.span;
    if (double rest = 0.0; platform::RestAfterLaps(value, mover.lap, mover.laps, rest)) return rest;
    const double laps = value * mover.perLap;
    mover.laps =
        std::fabs(laps) < 0x1p29 ? std::trunc(laps) : std::numeric_limits<double>::quiet_NaN();
    return platform::Fmod(value, mover.lap, mover.perLap);
}

}  // namespace

void SceneryMotion::Add(platform::Transform& transform, float speed, float span, float bob) {
    const double lap = 2.0 * span;
    const float bobPhase = static_cast<float>(movers_.size()) * kBobPhaseStep;
    movers_.push_back(
        {&transform, transform.localPosition(), speed, span, bob, bobPhase, lap, 1.0 / lap});
}

void SceneryMotion::AddWing(platform::Transform& transform) {
    wings_.push_back({&transform, transform.localEulerAngles().z});
}

void SceneryMotion::Update() {
    const double time = engine().clock().time();
    if (time == placedAt_) return;
    placedAt_ = time;
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // One wrapped phase a frame; each mover's own offset keeps the sine's argument small.
    const float bobTurn = TurnAt(time, kBobsPerSecond);
    for (Mover& mover : movers_) {
        // Round the span and back in at the other side; each mover bobs in its own phase.
        const auto travel = static_cast<float>(Travel(mover, time));
        const float along = (travel < 0.0f ? travel + 2.0f * mover.span : travel) - mover.span;
        const float bob =
            mover.bob == 0.0f ? 0.0f : mover.bob * std::sin(kTurn * (bobTurn + mover.bobPhase));
        mover.transform->SetLocalPosition(mover.home + platform::Vec3{along, bob, 0.0f});
    }
    const float beat = kBeatDegrees * std::sin(kTurn * TurnAt(time, kBeatsPerSecond));
    for (const Wing& wing : wings_) {
        // Both wings lift together: the left one turns one way, the right one the other.
        const float swing = wing.angle < 0.0f ? -beat : beat;
        wing.transform->SetLocalEulerAngles({0.0f, 0.0f, wing.angle + swing});
    }
}
