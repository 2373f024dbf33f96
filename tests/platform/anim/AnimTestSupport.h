// Shared set-up for the animation tests: a scratch content root for controllers written by the
// test, a small figure whose objects follow the bone naming convention, and a frame loop with
// the animator system stepped by a fixed, exact time.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"

namespace animtest {

using namespace engine;
using nlohmann::json;

// One line per bone: name and parent ("" for the root's child).
inline const std::pair<const char*, const char*> kFigure[] = {
    {"Hips", ""},
    {"Spine", "Hips"},
    {"Chest", "Spine"},
    {"Neck", "Chest"},
    {"Head", "Neck"},
    {"UpperArm.L", "Chest"},
    {"LowerArm.L", "UpperArm.L"},
    {"Hand.L", "LowerArm.L"},
    {"UpperArm.R", "Chest"},
    {"LowerArm.R", "UpperArm.R"},
    {"Hand.R", "LowerArm.R"},
    {"UpperLeg.L", "Hips"},
    {"LowerLeg.L", "UpperLeg.L"},
    {"Foot.L", "LowerLeg.L"},
    {"UpperLeg.R", "Hips"},
    {"LowerLeg.R", "UpperLeg.R"},
    {"Foot.R", "LowerLeg.R"},
};

inline json State(const std::string& name, const std::string& motion, double length, bool loop = true) {
    return {{"name", name}, {"motion", motion}, {"length", length}, {"loop", loop}};
}

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        _root = std::filesystem::temp_directory_path() / ("anim_tests_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "Animators");
        Resources::SetRoot(_root);
        loop.AddSystem(&AnimatorSystem::Instance());
    }
    void TearDown() override {
        Resources::SetRoot("");
        std::filesystem::remove_all(_root);
        Time::Reset();
    }

    // Writes Animators/<name>.json and returns its resource path.
    std::string WriteController(const std::string& name, const json& data) {
        std::ofstream(_root / "Animators" / (name + ".json")) << data.dump(2);
        return "Animators/" + name;
    }

    // A figure object with an Animator playing `controllerPath` and, when `withBones`, the bones.
    Animator* MakeFigure(const std::string& controllerPath, bool withBones = true) {
        GameObject* figure = world.CreateGameObject("Figure");
        if (withBones) {
            for (const auto& [name, parent] : kFigure) {
                Transform* p = *parent ? figure->transform().Find(PathOf(parent)) : &figure->transform();
                GameObject* bone = world.CreateGameObject(name, p);
                if (std::string(name) == "Hips") bone->transform().SetLocalPosition({0.f, 1.f, 0.f});
            }
        }
        auto* animator = figure->AddComponent<Animator>();
        animator->controller.path = controllerPath;
        return animator;
    }

    Transform* BoneOf(Animator* animator, const char* name) { return animator->transform().Find(PathOf(name)); }

    void Frames(int count, double dt = 0.125) {
        for (int i = 0; i < count; ++i) loop.RunFrame(dt);
    }

    World world;
    FrameLoop loop{world};

private:
    // The slash path of a bone from the figure root.
    static std::string PathOf(const std::string& name) {
        for (const auto& [bone, parent] : kFigure) {
            if (name == bone) return *parent ? PathOf(parent) + "/" + bone : std::string(bone);
        }
        return name;
    }

    std::filesystem::path _root;
};

// Angle in degrees between two rotations.
inline float AngleBetween(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.f * std::acos(d));
}

}  // namespace animtest
