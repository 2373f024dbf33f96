/*
 * Turns the state of the game into pointer events, one decision per Step. A prompt on screen comes
 * first and is tapped once it is armed; otherwise, with a runner and a road present, the road is
 * scanned once per scene and each step picks a lane and drags towards it. Tapping and steering
 * share one finger, kept in the held flag and the pointer position, so a press left down by the
 * start prompt carries straight on into the run.
 */
#include "core/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>

#include "core/bootstrap/GameSceneControl.h"
#include "core/levels/LevelSetup.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/runtime/Application.h"
#include "platform/spline/Spline.h"
#include "platform/ui/Screen.h"
#include "runner/PlayerBase.h"
#include "runner/PlayerMovement.h"
#include "runner/road/Money.h"
#include "runner/road/Obstacle.h"
#include "ui/TapPrompt.h"

namespace game {

namespace {

// Pixels of drag per unit of the steering axis (the input reads 0.1 axis per pixel).
constexpr float kPixelsPerAxis = 10.f;
// Axis per unit of sideways error: full steering a little over a lane away.
constexpr float kSteerGain = 0.9f;

engine::Vector2 ScreenCentre() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.4f};
}

}  // namespace

void Autoplayer::Step() {
    if (_quitAsked) return;
    game::TapPrompt* prompt = game::TapPrompt::Instance();
    if (prompt && prompt->kind() != PromptKind::None) {
        if (prompt->Armed()) {
            PressPrompt();
        } else if (_held) {
            // Lifts a finger still down from the run, so the prompt can get a fresh press once
            // armed.
            Release();
        }
        return;
    }
    GameSceneControl* scene = GameSceneControl::Instance();
    PlayerBase* player = scene ? scene->Player() : nullptr;
    LevelSetup* level = scene ? scene->CurrentLevel() : nullptr;
    engine::Spline* road = level ? level->levelSpline.Get() : nullptr;
    // Between levels, or with the runner inactive, there is nobody to steer, so the finger is
    // lifted.
    if (!player || !road || !player->gameObject().activeInHierarchy()) {
        if (_held) Release();
        return;
    }
    if (_scannedScene != scene) {
        ScanRoad(*scene, *road);
        _scannedScene = scene;
    }
    Run(*player, *road);
}

void Autoplayer::PressPrompt() {
    // Press and release take separate steps: a held finger is lifted now and the prompt pressed on
    // a later step.
    if (_held) {
        Release();  // a tap is a fresh press
        return;
    }
    const PromptKind kind = game::TapPrompt::Instance()->kind();
    switch (kind) {
        case PromptKind::Win: ++_tally.won; ++_tally.levels; break;
        case PromptKind::LoseRating: ++_tally.lost; ++_tally.levels; break;
        case PromptKind::LoseDie: ++_tally.died; ++_tally.levels; break;
        case PromptKind::Home: ++_tally.levels; break;
        default: break;
    }
    _pointer = ScreenCentre();
    engine::Input::FeedPointerDown(_pointer.x, _pointer.y);
    _held = true;
    // The start tap keeps the finger down: that press is also the first stride of the run.
    if (kind != PromptKind::Start && kind != PromptKind::Guide) {
        // Start and Guide taps leave no level, so the limit is tested only after the others. A
        // limit of 0 or less never asks to quit.
        if (_levelLimit > 0 && _tally.levels >= _levelLimit) {
            _quitAsked = true;
            engine::Application::RequestQuit();
        }
    }
}

void Autoplayer::ScanRoad(GameSceneControl& scene, engine::Spline& road) {
    (void)scene;
    _things.clear();
    const float length = road.CalculateLength();
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || length <= 0.f) return;
    // Stores a position in road terms: distance from the start and signed offset to the right. Run
    // measures the runner's distance the same way, so the two can be subtracted.
    auto add = [&](const engine::Vector3& p, bool kills) {
        const engine::SplineSample s = road.Project(p);
        _things.push_back({static_cast<float>(s.percent) * length, glm::dot(p - s.position, s.right), kills});
    };
    // Obstacles of other types are left out, so they neither block a lane nor score.
    for (Obstacle* o : world->FindObjectsOfType<Obstacle>()) {
        if (o->obstacleType == ObstacleType::Kill) add(o->transform().position(), true);
    }
    for (Money* m : world->FindObjectsOfType<Money>()) add(m->transform().position(), false);
    _targetLane = 0.f;
}

// Scores each lane: money adds about 1 when level with the runner and 0.5 at 14 ahead, and moving
// sideways costs 0.15 per unit. A killing obstacle at offset 1 rules out lanes 0, 1.5 and 2.1,
// being under 1.5 from each. If every lane is blocked, the present target stays.
float Autoplayer::ChooseLane(float along, float current) const {
    float best = _targetLane;
    float bestScore = -1e9f;
    for (float lane : Lanes) {
        bool blocked = false;
        float score = -0.15f * std::fabs(lane - current);
        for (const RoadThing& t : _things) {
            const float ahead = t.along - along;
            if (ahead < -1.f || ahead > LookAhead) continue;
            if (t.kills) {
                if (std::fabs(t.lateral - lane) < ObstacleClearance) blocked = true;
            } else if (std::fabs(t.lateral - lane) < 0.8f) {
                score += 1.f - ahead / (2.f * LookAhead);
            }
        }
        if (blocked) continue;
        if (lane == _targetLane) score += 0.3f;  // keep to a choice instead of dithering
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return best;
}

void Autoplayer::Run(PlayerBase& player, engine::Spline& road) {
    PlayerMovement* movement = player.Movement();
    if (!movement) return;
    engine::Transform* body = movement->target.Get();
    const float x = body ? body->localPosition().x : 0.f;
    const engine::SplineSample s = road.Project(player.transform().position());
    const float along = static_cast<float>(s.percent) * road.CalculateLength();
    _targetLane = ChooseLane(along, x);
    // An error of 0.5 gives an axis of 0.45, a drag of 4.5 pixels this step; beyond about 1.1 the
    // axis is held at 1.
    const float axis = std::clamp((_targetLane - x) * kSteerGain, -1.f, 1.f);
    Hold(_pointer.x + axis * kPixelsPerAxis);
}

// Without a finger down, this step only presses at the centre and x is dropped; dragging starts on
// the next step.
void Autoplayer::Hold(float x) {
    if (!_held) {
        _pointer = ScreenCentre();
        engine::Input::FeedPointerDown(_pointer.x, _pointer.y);
        _held = true;
        return;
    }
    _pointer.x = x;
    engine::Input::FeedPointerMove(_pointer.x, _pointer.y);
}

void Autoplayer::Release() {
    engine::Input::FeedPointerUp(_pointer.x, _pointer.y);
    _held = false;
}

}  // namespace game
