// ModelViewer: the scene component of the model viewer (`stylesprint --scene ModelViewer`). It
// builds one model in front of the camera — a template ("Templates/Characters/Heroine") or a
// mesh of a model file ("Models/Clothes/Barbie.glb#Top") — can dress a character in a whole
// outfit, and plays the motions of its animator's states one after the other (the viewer drives
// the skeleton itself, so no transition of the game's takes it away from the state shown),
// turning it slowly, so a model made with the content pipeline is seen in the game's own
// renderer with all of its clips.
// The command line's --view, --view-outfit and --view-state override the scene's fields.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Skeleton.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace engine {
class Animator;
struct AnimatorState;
}  // namespace engine

namespace game {

class ModelViewer : public engine::Component {
public:
    struct Request {
        std::string model;
        std::string outfit;
        std::string state;
    };

    std::string model = "Templates/Characters/Heroine";
    std::string outfit;               // every cloth of this outfit is put on ("" for none)
    std::vector<std::string> states;  // the states to play in turn; empty: every state of the controller
    float secondsPerState = 2.5f;
    float turnSpeed = 20.f;  // degrees per second; 0 keeps the model facing the camera

    // What the command line asked for; applied by the next viewer that starts.
    static void SetRequest(Request request);

    void Fields(engine::FieldVisitor& v) override {
        v.Field("model", model);
        v.Field("outfit", outfit);
        v.Field("states", states);
        v.Field("secondsPerState", secondsPerState);
        v.Field("turnSpeed", turnSpeed);
    }

    void Start() override;
    void Update() override;

    // The object built, the state playing ("" when the model has no animator).
    engine::GameObject* shown() const { return _shown.Get(); }
    const std::string& currentState() const { return _current; }

private:
    engine::GameObject* Build();
    void Dress(engine::GameObject& figure);
    void PlayNext();

    engine::Ref<engine::GameObject> _shown;
    engine::Animator* _animator = nullptr;
    engine::SkeletonBinding _skeleton;
    std::vector<const engine::AnimatorState*> _playlist;
    const engine::AnimatorState* _playing = nullptr;
    size_t _next = 0;
    float _stateTime = 0.f;
    std::string _current;
    static std::optional<Request>& PendingRequest();
};

}  // namespace game
