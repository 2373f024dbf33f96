// GoalUI and PlayerGoalUI: preset choice, texts, corner and rating placement, the outfit
// preview (see GoalUI.h).
#include "ui/screens/GoalUI.h"

#include <spdlog/spdlog.h>

#include "appearance/OutfitsStorage.h"
#include "runner/level/GameSceneControl.h"
#include "core/data/IStaticDataService.h"
#include "core/services/AllServices.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"

namespace game::ui {

namespace {

const EntityOutfitSet* GoalSet(const LevelMetaData& levelMeta) {
    auto* staticData = AllServices::Container().Single<IStaticDataService>();
    const OutfitsStorage* storage = staticData ? staticData->ForOutfitsStorage(levelMeta.levelType) : nullptr;
    return storage ? storage->GetEntitySet(levelMeta.goalOutfit) : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

template <class T>
void SetObjectActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->gameObject().SetActive(active);
}

}  // namespace

void PlayerGoalUI::Fields(engine::FieldVisitor& v) {
    v.Field("playerModel", playerModel);
    v.Field("icons", icons);
    v.Field("labels", labels);
}

void PlayerGoalUI::Initialize(const LevelMetaData& levelMeta) {
    if (levelMeta.IsLevel(LevelType::PetCustomize)) {
        SetActive(playerModel, false);
        return;
    }
    if (!levelMeta.IsRegularLevel() || levelMeta.goalOutfit == OutfitType::Unset) return;
    const EntityOutfitSet* set = GoalSet(levelMeta);
    if (!set) {
        spdlog::warn("PlayerGoalUI: no outfit set for goal {}; the preview keeps its template icons",
                     static_cast<int>(levelMeta.goalOutfit));
        return;
    }
    size_t piece = 0;
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::Image* image = icons[i].Get();
        if (!image) continue;
        while (piece < set->clothes.size() && set->clothes[piece].icon.empty()) ++piece;
        const bool shown = piece < set->clothes.size();
        // The slot is the icon's parent when it has a backdrop, else the icon itself.
        engine::Transform* slot = image->transform().parent();
        engine::GameObject& slotObject = slot && slot != &transform() ? slot->gameObject() : image->gameObject();
        slotObject.SetActive(shown);
        if (!shown) continue;
        const ClothItemData& cloth = set->clothes[piece++];
        // A cloth icon the sprite set does not know is drawn as a disc in the piece's colour.
        image->sprite = engine::Sprites::Find(cloth.icon) ? cloth.icon : std::string(FallbackIcon);
        image->color = cloth.iconColor;
        if (engine::Text* label = i < labels.size() ? labels[i].Get() : nullptr) {
            const size_t slash = cloth.icon.find_last_of('/');
            label->SetText(slash == std::string::npos ? cloth.icon : cloth.icon.substr(slash + 1));
        }
    }
}

void GoalUIPreset::Fields(engine::FieldVisitor& v) {
    v.Field("type", type);
    v.Field("holder", holder);
    v.Field("bg", bg);
    v.Field("menuContent", menuContent);
    v.Field("inGameContent", inGameContent);
    v.Field("inCornerSize", inCornerSize);
    v.Field("playerGoal", playerGoal);
    v.Field("modelInCornerSize", modelInCornerSize);
    v.Field("description", description);
    v.Field("theme", theme);
    v.Field("title", title);
    v.Field("icons", icons);
}

void GoalUI::Fields(engine::FieldVisitor& v) {
    v.Field("ratingScale", ratingScale);
    v.Field("presets", presets);
}

void GoalUI::OnDestroy() {
    for (engine::TweenHandle& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void GoalUI::SetLevel(const LevelMetaData& levelMeta) {
    _levelMeta = levelMeta;
    _levelSet = true;
}

void GoalUI::Initialize(bool onMainMenu) {
    if (!_levelSet) {
        if (GameSceneControl* scene = GameSceneControl::Instance()) _levelMeta = scene->LevelMeta();
    }
    _preset = nullptr;
    for (GoalUIPreset& preset : presets) {
        if (!_preset && preset.type == _levelMeta.displayGoalType) _preset = &preset;
        SetObjectActive(preset.holder, false);
    }
    if (!_preset) {
        spdlog::warn("GoalUI: no preset for goal type {}; the card stays hidden",
                     static_cast<int>(_levelMeta.displayGoalType));
        return;
    }
    SetObjectActive(_preset->holder, true);
    SetActive(_preset->menuContent, onMainMenu);
    SetActive(_preset->inGameContent, !onMainMenu);
    if (_preset->type == GoalType::Outfit) {
        if (PlayerGoalUI* preview = _preset->playerGoal.Get()) preview->Initialize(_levelMeta);
    }
    FillTexts();
    if (!onMainMenu) MoveToCorner();
}

void GoalUI::FillTexts() {
    GoalUIPreset& preset = *_preset;
    const bool singleTrack = _levelMeta.IsFreeChoiceLevel();
    if (preset.type == GoalType::Outfit || singleTrack) {
        auto* staticData = AllServices::Container().Single<IStaticDataService>();
        const LevelsStorage* levels = staticData ? staticData->ForLevelsStorage() : nullptr;
        if (engine::Text* description = preset.description.Get(); description && levels) {
            description->SetText(levels->GetLevelDescription(_levelMeta.levelType, _levelMeta.levelTrackType));
        }
        SetObjectActive(preset.theme, false);
        return;
    }
    const EntityOutfitSet* set = GoalSet(_levelMeta);
    if (!set) {
        spdlog::warn("GoalUI: no outfit set for goal {}; the theme card keeps its template texts",
                     static_cast<int>(_levelMeta.goalOutfit));
        return;
    }
    const ThemeData& theme = set->theme;
    // The theme's text preset (a font style) has no counterpart in the engine's text: the labels
    // keep the card's own style.
    if (engine::Text* label = preset.theme.Get()) label->SetText(theme.name);
    if (engine::Image* bg = preset.bg.Get()) {
        const float alpha = bg->color.a;
        bg->color = theme.color;
        bg->color.a = alpha;
    }
    if (theme.icons.empty()) return;
    for (size_t i = 0; i < preset.icons.size(); ++i) {
        if (engine::Image* icon = preset.icons[i].Get()) icon->sprite = theme.icons[i < theme.icons.size() ? i : 0];
    }
}

void GoalUI::MoveToCorner() {
    GoalUIPreset& preset = *_preset;
    engine::RectTransform* holder = preset.holder.Get();
    if (!holder) return;
    if (_levelMeta.IsFreeChoiceLevel()) {
        holder->gameObject().SetActive(false);
        return;
    }
    engine::Ref<engine::RectTransform> rect(holder);
    auto vectorTween = [&](engine::Vector2 engine::RectTransform::*member, engine::Vector2 end) {
        _tweens.push_back(engine::Tweens::To([rect, member] { return rect ? (*rect).*member : engine::Vector2(0.f); },
                                             [rect, member](engine::Vector2 value) {
                                                 if (rect) (*rect).*member = value;
                                             },
                                             end, CornerDuration)
                              .SetEase(engine::Ease::InBack)
                              .SetTarget(holder));
    };
    const engine::Vector2 corner{1.f, 1.f};
    vectorTween(&engine::RectTransform::anchorMin, corner);
    vectorTween(&engine::RectTransform::anchorMax, corner);
    vectorTween(&engine::RectTransform::pivot, corner);
    vectorTween(&engine::RectTransform::anchoredPosition, corner);
    vectorTween(&engine::RectTransform::sizeDelta, preset.inCornerSize);
    if (preset.type != GoalType::Outfit) return;
    if (PlayerGoalUI* preview = preset.playerGoal.Get()) {
        engine::Transform& t = preview->transform();
        _tweens.push_back(
            engine::Tweens::Scale(t, t.localScale() * preset.modelInCornerSize, CornerDuration).SetEase(engine::Ease::InBack));
    }
}

void GoalUI::PositionateForRating(const engine::Vector3& point) {
    if (!_preset) return;
    GoalUIPreset& preset = *_preset;
    engine::RectTransform* holder = preset.holder.Get();
    if (preset.type == GoalType::Theme) {
        if (holder) holder->gameObject().SetActive(false);
        return;
    }
    if (!holder) return;
    SetObjectActive(preset.bg, false);
    // UI layout places a rectangle by its anchored position (the Transform gives only scale and
    // rotation), so the card starts high above its parent's centre and flies to the point.
    holder->anchorMin = holder->anchorMax = holder->pivot = {0.5f, 0.5f};
    holder->anchoredPosition = {0.f, RatingStartHeight};
    holder->transform().SetLocalScale(ratingScale);
    engine::Ref<engine::RectTransform> rect(holder);
    _tweens.push_back(engine::Tweens::To([rect] { return rect ? rect->anchoredPosition : engine::Vector2(0.f); },
                                         [rect](engine::Vector2 value) {
                                             if (rect) rect->anchoredPosition = value;
                                         },
                                         engine::Vector2(point.x, point.y), RatingMoveDuration)
                          .SetTarget(holder));
}

}  // namespace game::ui
