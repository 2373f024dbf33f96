/*
 * Keeps the list of worn clothes and the visible body in step. Requests go through a lookup in the
 * outfit storage and end in UpdateCloth, which takes off the clothes in the way, instantiates the
 * new model, records it and then adjusts legs, feet, default pieces, head and colour effects.
 * Those adjustments read the worn list, so they have to run after the new entry is in it.
 * Initialize supplies the two morph components; without them the clothes still change, and the
 * head and colour steps are skipped.
 */
#include "appearance/clothes/ClothProvider.h"

#include <algorithm>

#include "appearance/ColorMorph.h"
#include "appearance/clothes/ClothesStaticData.h"
#include "core/data/IStaticDataService.h"
#include "core/services/AllServices.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/render/Material.h"
#include "platform/runtime/Log.h"

namespace game {

using namespace engine;

namespace {
// Skips references that are unset or whose renderer is gone, so callers may use the resulting
// pointers without a null check.
std::vector<Renderer*> Raw(const std::vector<Ref<Renderer>>& refs) {
    std::vector<Renderer*> out;
    for (const auto& r : refs) {
        if (r) out.push_back(r.Get());
    }
    return out;
}
}  // namespace

// Gives an empty list once the model is gone, so loops over a worn cloth's renderers need no check
// of their own.
std::vector<Renderer*> CurrentCloth::GetRenderers() const {
    return item ? item->Renderers() : std::vector<Renderer*>{};
}

void ClothProvider::Fields(FieldVisitor& v) {
    v.Field("outfitsStorage", outfitsStorage);
    v.Field("enablePhysics", enablePhysics);
    v.Field("defaultClothes", defaultClothes);
    v.Field("root", root);
    v.Field("skinsHolder", skinsHolder);
    v.Field("legsRenderers", legsRenderers);
}

// Either argument may be null. With a colour morph, the default pieces are handed over one
// category at a time.
void ClothProvider::Initialize(IPartsAddMorph* partsAddMorph, ColorMorph* colorMorph) {
    _partsAddMorph = partsAddMorph;
    _colorMorph = colorMorph;
    if (!colorMorph) return;
    for (const DefaultClothes& d : defaultClothes) colorMorph->AddToMorph(Raw(d.renderers), false);
}

// The component's own storage takes precedence over the shared one. Null comes back when the
// service is not registered or has no storage, so callers must check.
const OutfitsStorage* ClothProvider::Storage() const {
    if (!outfitsStorage.Empty()) return outfitsStorage.Get();
    const auto* data = AllServices::Container().Single<IStaticDataService>();
    return data ? data->ForOutfitsStorage() : nullptr;
}

// A negative index counts as a missing cloth and never reaches the set. The pointer refers to a
// record held by the storage, which is why UpdateCloth copies it before doing anything else.
const ClothItemData* ClothProvider::GetEntityCloth(OutfitType type, ClothCategory category, int indexInCategory) const {
    const OutfitsStorage* storage = Storage();
    if (!storage) {
        spdlog::warn("ClothProvider on {}: no outfits storage; no cloth of outfit {}", gameObject().name(),
                     static_cast<int>(type));
        return nullptr;
    }
    const EntityOutfitSet* set = storage->GetEntitySet(type);
    if (!set) {
        spdlog::warn("ClothProvider on {}: the outfits storage has no outfit set of type {}; no cloth",
                     gameObject().name(), static_cast<int>(type));
        return nullptr;
    }
    const ClothItemData* cloth = indexInCategory >= 0 ? set->GetCloth(category, indexInCategory) : nullptr;
    if (!cloth) {
        spdlog::warn("ClothProvider on {}: outfit {} has no cloth {} of category {}; no cloth", gameObject().name(),
                     static_cast<int>(type), indexInCategory, static_cast<int>(category));
    }
    return cloth;
}

void ClothProvider::ChangeFullOutfit(OutfitType outfitType) {
    const OutfitsStorage* storage = Storage();
    const EntityOutfitSet* set = storage ? storage->GetEntitySet(outfitType) : nullptr;
    if (!set) {
        spdlog::warn("ClothProvider on {}: no outfit set of type {} to put on", gameObject().name(),
                     static_cast<int>(outfitType));
        return;
    }
    // Copied: putting clothes on must not depend on the storage staying loaded meanwhile.
    const std::vector<ClothItemData> clothes = set->clothes;
    for (size_t i = 0; i < clothes.size(); ++i) {
        // The index within a category is the number of earlier entries of the same category. A
        // list of Hair, Top, Hair gives the indices 0, 0 and 1, and the second Hair then replaces
        // the first.
        const auto before = std::count_if(clothes.begin(), clothes.begin() + static_cast<std::ptrdiff_t>(i),
                                          [&](const ClothItemData& c) { return c.category == clothes[i].category; });
        UpdateCloth(clothes[i], outfitType, static_cast<int>(before));
    }
}

// The check compares category and outfit but not the index: with Hair 0 of an outfit on, a request
// for Hair 1 of the same outfit changes nothing.
void ClothProvider::ChangeCloth(ClothCategory category, OutfitType type, int indexInCategory, bool& changed) {
    changed = false;
    if (category == ClothCategory::Unset || HasCloth(category, type)) return;
    changed = true;
    if (const ClothItemData* found = GetEntityCloth(type, category, indexInCategory)) {
        UpdateCloth(*found, type, indexInCategory);
    }
}

void ClothProvider::ChangeCloth(const ClothItemData* clothData, OutfitType type) {
    // Records the cloth under index 0, the index that UpgradeOutfit later looks up. Unlike the
    // other overload it does not test what is worn, so the same cloth is instantiated anew.
    if (clothData && clothData->category != ClothCategory::Unset) UpdateCloth(*clothData, type, 0);
}

CurrentCloth* ClothProvider::Find(ClothCategory category) {
    for (Worn& w : _currentClothes) {
        if (w.first == category) return &w.second;
    }
    return nullptr;
}

const CurrentCloth* ClothProvider::WornCloth(ClothCategory category) const {
    for (const Worn& w : _currentClothes) {
        if (w.first == category) return &w.second;
    }
    return nullptr;
}

bool ClothProvider::HasCloth(ClothCategory category, OutfitType type) const {
    const CurrentCloth* c = WornCloth(category);
    return c && c->type == type;
}

// Takes off this one category only, without the replacement table. The model's items are destroyed
// before the entry goes, because the entry holds the reference used to reach them.
void ClothProvider::Drop(ClothCategory category) {
    auto it = std::find_if(_currentClothes.begin(), _currentClothes.end(),
                           [&](const Worn& w) { return w.first == category; });
    if (it == _currentClothes.end()) return;
    if (ClothSkinItem* item = it->second.item.Get()) item->DestroyItems();
    _currentClothes.erase(it);
}

void ClothProvider::RemoveCurrentCloth(ClothCategory category, bool& changed) {
    changed = false;
    // Walks the fixed table and not the worn list, so Drop may erase entries during the loop. For
    // Top it visits Top and Costume; for Costume it visits Costume, Top and Bottom.
    for (ClothCategory c : ClothesStaticData::ReplaceableClothes(category)) {
        if (!WornCloth(c)) continue;
        Drop(c);
        changed = true;
    }
}

void ClothProvider::UpdateCloth(const ClothItemData& itemData, OutfitType type, int index) {
    // Copied: the record may live in a set that the steps below cause to reload.
    const ClothItemData data = itemData;
    bool removed = false;
    // Must precede the recording step, or a costume would share the list with the top and bottom
    // it replaces. The early returns below therefore leave the category empty.
    RemoveCurrentCloth(data.category, removed);

    const ObjectTemplate* tmpl = data.prefab.Get();
    if (!tmpl) {
        spdlog::warn("ClothProvider on {}: cloth \"{}\" has no model template \"{}\"", gameObject().name(), data.id,
                     data.prefab.path);
        return;
    }
    InstantiateOptions options;
    options.parent = skinsHolder ? skinsHolder.Get() : &transform();
    options.worldPositionStays = false;
    GameObject* instance = Instantiate(*tmpl, options);
    ClothSkinItem* item = instance ? instance->GetComponent<ClothSkinItem>() : nullptr;
    if (!item) {
        spdlog::warn("ClothProvider on {}: model \"{}\" of cloth \"{}\" has no ClothSkinItem", gameObject().name(),
                     data.prefab.path, data.id);
        // A model without the component cannot be recorded or taken off later, so it must not stay
        // in the scene.
        if (instance) engine::Destroy(instance);
        return;
    }

    // For a category in the replacement table the old entry is already erased, so the new cloth
    // goes to the end of the list.
    if (CurrentCloth* current = Find(data.category)) {
        current->item = item;
        current->type = type;
        current->index = index;
    } else {
        _currentClothes.push_back({data.category, CurrentCloth{type, item, index}});
    }
    item->Setup(root ? root.Get() : &transform(), enablePhysics);

    CheckLegs(data.category, type);
    // Relies on the entry recorded above: the new cloth itself has to count as covering its
    // category.
    CheckDefaultClothes();
    if (data.category == ClothCategory::Hair) {
        if (IPartsAddMorph* parts = _partsAddMorph.Get()) parts->KeepHead(true);
    }
    if (ColorMorph* color = _colorMorph.Get(); color && data.blickable) color->AddToBlick(item->Renderers());
}

void ClothProvider::CheckFeet(OutfitType type) {
    // Entry 0 is the bare feet; with no legs set up, or that entry unset, there is nothing to
    // switch.
    if (legsRenderers.empty() || !legsRenderers.front()) return;
    legsRenderers.front()->SetActive(!ClothesStaticData::IsWithoutFootSkin(type));
}

void ClothProvider::CheckLegs(ClothCategory category, OutfitType type) {
    // Only a bottom or shoes can change what shows below the waist; other categories leave the
    // legs alone.
    if (category != ClothCategory::Bottom && category != ClothCategory::Shoes) return;
    if (category == ClothCategory::Shoes) CheckFeet(type);
    const bool tail = ClothesStaticData::IsTailSkin(type);
    // A tail while the legs are already gone, or legs while they are shown: nothing to do.
    if (tail != _hasLegs) return;
    _hasLegs = !tail;
    // This also switches entry 0, the bare feet, which is why the feet are checked again once legs
    // return.
    for (const Ref<GameObject>& leg : legsRenderers) {
        if (leg) leg->SetActive(!tail);
    }
    if (tail) {
        Drop(ClothCategory::Shoes);
    } else if (const CurrentCloth* shoes = WornCloth(ClothCategory::Shoes)) {
        // Legs coming back must not bring bare feet out under shoes that hide them.
        CheckFeet(shoes->type);
    }
}

void ClothProvider::CheckDefaultClothes() {
    for (const DefaultClothes& d : defaultClothes) {
        // Covering follows the replacement table: a worn Costume hides the default Top and Bottom,
        // while a worn Top leaves the default Bottom visible.
        const bool covered = std::any_of(_currentClothes.begin(), _currentClothes.end(),
                                         [&](const Worn& w) { return ClothesStaticData::Covers(w.first, d.category); });
        for (const Ref<Renderer>& r : d.renderers) {
            if (r) r->SetEnabled(!covered);
        }
    }
}

// Works from the worn clothes and ignores _hasLegs, so it restores the right state even after
// other code has switched the leg objects. With no bottom on, the legs stay as they are.
void ClothProvider::CheckBodyToggle() {
    // Legs first, then the feet, so shoes that hide the feet have the last word.
    if (const CurrentCloth* bottom = WornCloth(ClothCategory::Bottom)) {
        const bool tail = ClothesStaticData::IsTailSkin(bottom->type);
        for (const Ref<GameObject>& leg : legsRenderers) {
            if (leg) leg->SetActive(!tail);
        }
    }
    if (const CurrentCloth* shoes = WornCloth(ClothCategory::Shoes)) CheckFeet(shoes->type);
}

void ClothProvider::UpgradeOutfit() {
    for (const Worn& w : _currentClothes) {
        // Looks the record up again from the stored outfit, category and index, since the worn
        // entry keeps no copy of it.
        const ClothItemData* data = GetEntityCloth(w.second.type, w.first, w.second.index);
        if (!data || data->upgradeMaterial.empty()) continue;
        MaterialPtr material = Material::Shared(data->upgradeMaterial);
        if (!material) {
            spdlog::error("ClothProvider on {}: cloth \"{}\": upgradeMaterial: no material \"{}\"", gameObject().name(),
                          data->id, data->upgradeMaterial);
            continue;
        }
        // A negative index becomes slot 0. Renderers too short for the slot are skipped: slot 1
        // needs at least two materials.
        const size_t slot = static_cast<size_t>(std::max(0, data->upgradeMaterialIndex));
        for (Renderer* r : w.second.GetRenderers()) {
            if (r->materialCount() > slot) r->SetSharedMaterial(slot, material);
        }
    }
    _wasUpgraded = true;
}

// Collects in worn order. The list is a snapshot, so fetch it again after clothes change, because
// Drop destroys the items of a removed model.
std::vector<Renderer*> ClothProvider::WornClothRenderers() const {
    std::vector<Renderer*> out;
    for (const Worn& w : _currentClothes) {
        for (Renderer* r : w.second.GetRenderers()) out.push_back(r);
    }
    return out;
}

}  // namespace game
