// FieldEditor: draws the fields a record lists through its Fields() (see Reflection.h) as Dear
// ImGui widgets and writes what the developer changes straight back into the record.
//
// IsReading() answers "has this pass changed a field yet": records that tidy up after being read
// (a spline rebuilds its samples, a follower clamps its clip range) do so only after a real edit,
// and a quaternion is written back from its Euler angles only in a pass that edited a field, so
// merely looking at a record never changes it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Reflection.h"
#include "platform/devtools/imgui/DevItemRects.h"

namespace engine {

class FieldEditor final : public FieldVisitor {
public:
    // `path` prefixes the item paths recorded into `rects` (may be null).
    FieldEditor(std::string path, DevItemRects* rects) : _rects(rects) { _path.push_back(std::move(path)); }

    // Draws the fields `visit` walks; true when one was changed. Call inside an ImGui window.
    bool Draw(const std::function<void(FieldVisitor&)>& visit);

    bool IsReading() const override { return _changed; }
    void Bool(const char* name, bool& value) override;
    void Int(const char* name, int64_t& value, int64_t min, int64_t max) override;
    void Float(const char* name, double& value) override;
    void Float32(const char* name, float& value) override;
    void String(const char* name, std::string& value) override;
    void Enum(const char* name, int64_t& value, const EnumInfo* info) override;
    void Floats(const char* name, float* values, int count) override;
    void ColorValue(const char* name, Color& value) override;
    void Nested(const char* name, RecordAccess& record) override;
    void Array(const char* name, ArrayAccess& array) override;
    void Map(const char* name, MapAccess& map) override;
    void Reference(const char* name, RefBase& ref, const std::type_info& target) override;
    void Asset(const char* name, AssetRefBase& asset) override;

private:
    // The label of a field: its name, or the slot's index or key inside arrays and maps.
    std::string Label(const char* name) const;
    void Record(const std::string& label);
    void Edited(bool changed) { _changed = _changed || changed; }

    DevItemRects* _rects;
    std::vector<std::string> _path;
    std::string _slot;  // label of the current array element or map value
    bool _changed = false;
};

}  // namespace engine
