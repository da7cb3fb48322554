#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "lifting/PlayerController.h"
#include "model/FormatHeight.h"
#include "platform/core/BitCast.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/Material.h"
#include "platform/world/Shape.h"
#include "shell/GameManager.h"

namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kCameraSeconds = 0.75f;
constexpr float kCountUpFeetPerSecond = 10.0f;
// Feet of height per unit of growth.
constexpr float kFeetPerGrowth = 5.0f;

// The world text among the marker's children.
platform::Shape* LabelOf(const platform::GameObject& object) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        platform::GameObject& child = object.child(i);
        if (auto* shape = child.GetComponent<platform::Shape>();
            shape && shape->kind == platform::Shape::Kind::Label)
            return shape;
        if (platform::Shape* deeper = LabelOf(child)) return deeper;
    }
    return nullptr;
}

}  // namespace

std::string PlayerController::HeightText(float feet) const {
    return FormatHeight(feet, *services().culture);
}

float PlayerController::HeightOf(float strength) {
    const HeightDataSO* heights = gameManager->heightData;
    for (const KnownHeight& known : knownHeights_) {
        if (known.heights == heights && platform::BitCast<std::uint32_t>(known.strength) ==
                                            platform::BitCast<std::uint32_t>(strength))
            return known.feet;
    }
    knownHeights_[1] = knownHeights_[0];
    knownHeights_[0] = {strength, gameManager->CalculateHeight(strength), heights};
    return knownHeights_[0].feet;
}

platform::Shape* PlayerController::HighScoreLabel() {
    const std::uint64_t shape = engine().shapeChanges();
    if (highScoreLabel_ == nullptr || labelFoundAt_ != shape) {
        highScoreLabel_ = LabelOf(*highScoreBox);
        labelFoundAt_ = shape;
    }
    return highScoreLabel_;
}

void PlayerController::PlaceHighScoreMarker() {
    highScorePosition =
        services().store->GetFloat("highScorePosition", scoreBox->transform().position().y);
    highScoreBox->transform().SetPosition({0.0f, highScorePosition, 0.0f});
}

void PlayerController::LoadHighScore() {
    highScore = services().store->GetFloat("highScore", 0.0f);
    HighScore(false);
    ShowHighScoreOnMarker();
}

void PlayerController::ShowHighScoreOnMarker() {
    // Written into the label's own text: a new high score comes with nearly every lift.
    if (platform::Shape* label = HighScoreLabel()) {
        FormatHeight(HeightOf(highScore), *services().culture, label->label);
        label->label.insert(0, "HIGH SCORE:\n");
    }
}

void PlayerController::HighScore(bool count) {
    if (count) {
        countScore = true;
        StartCoroutine(CountUpToTarget(scoreText, HeightOf(currentStrength), HeightOf(score)));
    } else {
        scoreText->text = HeightText(HeightOf(currentStrength));
    }
    score = currentStrength;
    if (currentStrength > highScore) {
        scoreText->gameObject().SetActive(false);
        services().store->SetFloat("highScore", score);
        highScore = score;
    }
}

platform::Routine PlayerController::CountUpToTarget(platform::Text* field, float targetScore,
                                                    float currentDisplayScore) {
    const unsigned sale = countUpSale_;
    const unsigned countUp = ++countUps_;
    // The height and the text last written. While the game's clock stands still (under an ad)
    // so does the height, and its text is not formatted again, unless something else has
    // written the field since.
    std::optional<float> shownScore;
    std::string shownText;
    while (currentDisplayScore < targetScore && countScore && sale == countUpSale_ &&
           countUp == countUps_) {
        currentDisplayScore += engine().clock().deltaTime() * kCountUpFeetPerSecond;
        // Into 0..target; a target below 0 (a negative strength) reads as 0 instead of an
        // empty range.
        currentDisplayScore = std::max(0.0f, std::min(currentDisplayScore, targetScore));
        if (shownScore != currentDisplayScore || field->text != shownText) {
            FormatHeight(currentDisplayScore, *services().culture, field->text);
            shownScore = currentDisplayScore;
            shownText = field->text;
        }
        co_await platform::NextFrame{};
    }
}

void PlayerController::Scale() {
    const float height = HeightOf(currentStrength);
    const float growth = scalePercent * height / kFeetPerGrowth;
    const platform::Vec3 targetScale = baseScale + platform::Vec3{growth, growth, growth};
    const float k = (growth + baseScale.x) / baseScale.x;
    const platform::Vec3 cameraTarget{0.0f, originalCameraPosition.y * k,
                                      originalCameraPosition.z * k};

    platform::Transform& camera = gameManager->cam->transform();
    if (startApp) {
        transform().SetLocalScale(targetScale);
        camera.SetPosition(cameraTarget);
        startApp = false;
    } else {
        engine().tweener().Scale(transform(), targetScale, kGrowSeconds);
        engine().tweener().Move(camera, cameraTarget, kCameraSeconds);
    }
    transform().ResetRotation();
    transform().SetPosition({0.0f, 0.0f, 0.0f});

    // The weights keep close to their own size while the character grows.
    const platform::Vec3 handScale = baseScale / platform::Vec3{growth, growth, growth};
    weightR->SetLocalScale(handScale);
    weightL->SetLocalScale(handScale);

    // Read before the tweens move: while growing, the marker stands where the last growth left it.
    scorePosition = scoreBox->transform().position().y;
    if (scorePosition >= highScorePosition) {
        highScorePosition = scorePosition;
        services().store->SetFloat("highScorePosition", highScorePosition);
        scoreBox->SetActive(false);
        ShowHighScoreOnMarker();
    }
    highScoreBox->transform().SetPosition({0.0f, highScorePosition, 0.0f});

    skyBox->SetFloat("_Exposure", SkyExposure(HeightOf(score)));
}

// Full sky below the fade, none above it, a straight fade in between.
float PlayerController::SkyExposure(float feet) const {
    if (feet < switchEnvMinHgt) return 1.0f;
    if (feet > switchEnvMaxHgt) return 0.0f;
    return (switchEnvMaxHgt - feet) * (1.0f / (switchEnvMaxHgt - switchEnvMinHgt));
}
