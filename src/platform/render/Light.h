// Lighting and the look of the world: Light (the one directional sun: it shines along its
// transform's +Z), RenderSettings (sky gradient, fog, ambient, blob shadows; one current record,
// set by code or loaded from "Rendering/..." assets) and RenderEnvironment, a component that
// makes a settings asset current while it is enabled (put one in each scene).
#pragma once

#include "platform/assets/Resources.h"
#include "platform/object/Component.h"

namespace engine {

class Light final : public Component {
public:
    Color color{1.f, 0.96f, 0.9f, 1.f};
    float intensity = 1.f;

    // The first enabled light; null when none (the world is then lit by the ambient colour and
    // a soft default sun from above).
    static Light* sun();
    Vector3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;
    void Fields(FieldVisitor& v) override;
};

struct RenderSettings {
    static constexpr const char* kAssetKind = "render settings";

    Color skyTop{0.33f, 0.58f, 0.95f, 1.f};
    Color skyHorizon{0.82f, 0.9f, 1.f, 1.f};
    Color ambient{0.42f, 0.45f, 0.52f, 1.f};
    bool fog = true;
    Color fogColor{0.82f, 0.9f, 1.f, 1.f};
    float fogStart = 25.f;
    float fogEnd = 90.f;
    float shadowGroundHeight = 0.f;  // blob shadows lie on this plane
    float shadowStrength = 0.45f;    // darkness at the centre of a shadow, 0..1
    // Toon lighting: how much of the sun still reaches the shaded side (0 none, 1 no shading),
    // and the rim light along silhouettes (its colour, and its strength, 0 for none).
    float shadeLevel = 0.3f;
    Color rimColor{1.f, 0.97f, 0.92f, 1.f};
    float rimStrength = 0.35f;

    void Fields(FieldVisitor& v);

    static RenderSettings& Current();
};

class RenderEnvironment final : public Component {
public:
    AssetRef<RenderSettings> settings;

    void OnEnable() override;
    void Fields(FieldVisitor& v) override { v.Field("settings", settings); }
};

}  // namespace engine
