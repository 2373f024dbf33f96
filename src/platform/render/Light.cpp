/*
 * Keeps enabled lights in a live list whose front entry serves as the sun, and copies a settings
 * asset into the single current record when its component is enabled.
 */
#include "platform/render/Light.h"

#include "platform/object/GameObject.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

void Light::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("intensity", intensity);
}

// Does the same as OnDisable, so a light destroyed without being disabled first leaves no dangling
// pointer for sun() to return.
Light::~Light() { LiveList<Light>::Remove(this); }
void Light::OnEnable() { LiveList<Light>::Add(this); }
void Light::OnDisable() { LiveList<Light>::Remove(this); }

Light* Light::sun() {
    const auto& all = LiveList<Light>::All();
    return all.empty() ? nullptr : all.front();
}

Vector3 Light::direction() const { return transform().forward(); }

void RenderSettings::Fields(FieldVisitor& v) {
    v.Field("skyTop", skyTop);
    v.Field("skyHorizon", skyHorizon);
    v.Field("ambient", ambient);
    v.Field("fog", fog);
    v.Field("fogColor", fogColor);
    v.Field("fogStart", fogStart);
    v.Field("fogEnd", fogEnd);
    v.Field("shadowGroundHeight", shadowGroundHeight);
    v.Field("shadowStrength", shadowStrength);
    v.Field("shadeLevel", shadeLevel);
    v.Field("rimColor", rimColor);
    v.Field("rimStrength", rimStrength);
}

RenderSettings& RenderSettings::Current() {
    static RenderSettings current;
    return current;
}

void RenderEnvironment::OnEnable() {
    // Copied by value, so later changes to Current() leave the asset alone.
    if (const RenderSettings* s = settings.Get()) RenderSettings::Current() = *s;
}

}  // namespace engine
