// GoalUI and PlayerGoalUI: preset choice, texts, corner and rating placement, the outfit
// preview (see GoalUI.h).
#include "ui/screens/GoalUI.h"

#include <spdlog/spdlog.h>

#include "appearance/ColorMorph.h"
#include "appearance/clothes/ClothProvider.h"
#include "appearance/clothes/PartsAddMorph.h"
#include "appearance/pets/PetController.h"
#include "core/data/IStaticDataService.h"
#include "core/services/AllServices.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/text/StringTable.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModelView.h"
#include "runner/level/GameSceneControl.h"

namespace game::ui {

namespace {

// Looks up the outfit set of the level's goal, in the storage kept for the level's type. It gives
// null when the service, the storage or the set is absent, so callers need only one check and then
// keep what the template shows.
const EntityOutfitSet* GoalSet(const LevelMetaData& levelMeta) {
    auto* staticData = AllServices::Container().Single<IStaticDataService>();
    const OutfitsStorage* storage = staticData ? staticData->ForOutfitsStorage(levelMeta.levelType) : nullptr;
    return storage ? storage->GetEntitySet(levelMeta.goalOutfit) : nullptr;
}

// Below this a card's colour counts as dark.
constexpr float DarkCardLuminance = 0.4f;

// The weights add up to 1, so white gives 1 and black 0, and green counts most. A theme red of
// (0.6, 0.1, 0.1) gives 0.128 + 0.072 + 0.007 = 0.206, which is below DarkCardLuminance and so
// counts as dark.
float RelativeLuminance(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Takes a reference to a component but switches the whole object that carries it; an unset
// reference is skipped, which lets optional parts of a card stay unassigned.
template <class T>
void SetObjectActive(const engine::Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->gameObject().SetActive(active);
}

}  // namespace

void PlayerGoalUI::Fields(engine::FieldVisitor& v) {
    v.Field("playerModel", playerModel);
    v.Field("model3D", model3D);
    v.Field("wearer", wearer);
    v.Field("icons", icons);
    v.Field("labels", labels);
}

void PlayerGoalUI::Initialize(const LevelMetaData& levelMeta) {
    // A pet level's goal is the pet: the level's pet to dress, or the egg to grow, turns on the
    // preview; the cloth slots step aside. Without a preview the card keeps to its description.
    if (levelMeta.IsLevel(LevelType::PetCustomize) || levelMeta.IsLevel(LevelType::PetGrow)) {
        engine::UiModelView* view = model3D.Get();
        if (!view || !ShowPet(*view, levelMeta)) {
            SetActive(playerModel, false);
            return;
        }
        HideIconSlots();
        view->gameObject().SetActive(true);
        return;
    }
    // The Unset test comes before the lookup, so a level without a goal outfit leaves the card as
    // authored and logs nothing.
    if (!levelMeta.IsRegularLevel() || levelMeta.goalOutfit == OutfitType::Unset) return;
    const EntityOutfitSet* set = GoalSet(levelMeta);
    if (!set) {
        spdlog::warn("PlayerGoalUI: no outfit set for goal {}; the preview keeps its template icons",
                     static_cast<int>(levelMeta.goalOutfit));
        return;
    }
    if (engine::UiModelView* view = model3D.Get()) {
        if (DressWearer(*view, levelMeta.goalOutfit)) {
            // The heroine shows every piece herself: the icon slots step aside.
            HideIconSlots();
            view->gameObject().SetActive(true);
            return;
        }
        // The heroine could not be dressed, so the view is switched off and control falls through
        // to the icon slots below, which then show the same outfit piece by piece.
        view->gameObject().SetActive(false);
    }
    // `piece` runs apart from the slot index: pieces without an icon are passed over, and an unset
    // slot uses up no piece. With pieces A, B and C where B has no icon, and three slots, slot 0
    // shows A, slot 1 shows C, and slot 2 is hidden because `piece` has reached 3.
    size_t piece = 0;
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::Image* image = icons[i].Get();
        if (!image) continue;
        while (piece < set->clothes.size() && set->clothes[piece].icon.empty()) ++piece;
        const bool shown = piece < set->clothes.size();
        // The slot is the icon's parent when it has a backdrop, else the icon itself.
        engine::Transform* slot = image->transform().parent();
        // A parent that is this component's own transform is not a backdrop. Without that test,
        // hiding one spare slot would switch off the whole preview. HideIconSlots has to choose
        // the slot by the same rule.
        engine::GameObject& slotObject = slot && slot != &transform() ? slot->gameObject() : image->gameObject();
        slotObject.SetActive(shown);
        // Leaving here also guards the access below, since `piece` is now past the end of the
        // set's clothes.
        if (!shown) continue;
        const ClothItemData& cloth = set->clothes[piece++];
        // A cloth icon the sprite set does not know is drawn as a disc in the piece's colour.
        image->sprite = engine::Sprites::Find(cloth.icon) ? cloth.icon : std::string(FallbackIcon);
        image->color = cloth.iconColor;
        // The label is found by slot index, not by piece, because labels run parallel to icons.
        // The bounds check lets the list of labels be shorter.
        if (engine::Text* label = i < labels.size() ? labels[i].Get() : nullptr) {
            label->SetText(PieceLabel(cloth, set->theme.name));
        }
    }
}

// Hides the same objects that Initialize would show, so a slot's backdrop goes together with its
// icon. It runs only after the 3D preview has been made, which keeps the icons available as the
// fallback.
void PlayerGoalUI::HideIconSlots() {
    for (const auto& icon : icons) {
        engine::Image* image = icon.Get();
        if (!image) continue;
        engine::Transform* slot = image->transform().parent();
        (slot && slot != &transform() ? slot->gameObject() : image->gameObject()).SetActive(false);
    }
}

// Builds the pet under the view's holder with a PetController of its own and hands it to the view
// only once there is something to show. On false nothing new is left behind, and Initialize hides
// the preview.
bool PlayerGoalUI::ShowPet(engine::UiModelView& view, const LevelMetaData& levelMeta) {
    engine::GameObject* holder = view.Holder();
    engine::World* world = engine::World::CurrentOrNull();
    if (!holder || !world) return false;
    // Clearing comes before the new object is created under the same holder, so it can only
    // concern models from an earlier call.
    view.ClearModels();
    engine::GameObject* preview = world->CreateGameObject("PetPreview", &holder->transform());
    auto* pets = preview->AddComponent<PetController>();
    // These switches and the egg holder are set before Initialize, so they are already in place
    // when the controller makes its pet or egg. The preview is meant to appear without sound or
    // effects.
    pets->playSound = false;
    pets->playFX = false;
    pets->eggHolder = &preview->transform();
    // No scale morph and no clothes: the preview shows the pet (or its egg) as it comes.
    pets->Initialize(levelMeta, nullptr, nullptr, nullptr);
    // Success is read from what the controller now holds: either a pet or an egg will do. With
    // neither, the object made above is destroyed so that no empty preview stays under the holder.
    if (!pets->SpawnedPet() && !pets->Egg()) {
        engine::Destroy(preview);
        return false;
    }
    view.Adopt(*preview);
    return true;
}

// Makes the wearer from its template, dresses it and only then gives it to the view, so the view
// never adopts an undressed or half-made model. On false, Initialize falls back to the cloth
// icons.
bool PlayerGoalUI::DressWearer(engine::UiModelView& view, OutfitType outfit) {
    const engine::ObjectTemplate* tmpl = wearer.Get();
    engine::GameObject* holder = view.Holder();
    if (!tmpl || !holder) {
        spdlog::warn("PlayerGoalUI: the wearer '{}' does not load; the goal shows its cloth icons", wearer.path);
        return false;
    }
    view.ClearModels();
    engine::GameObject* model = engine::Instantiate(*tmpl, &holder->transform());
    ClothProvider* clothes = model ? model->GetComponent<ClothProvider>() : nullptr;
    if (!clothes) {
        spdlog::warn("PlayerGoalUI: the wearer '{}' has no ClothProvider; the goal shows its cloth icons", wearer.path);
        // The model already hangs under the holder at this point, so it must be removed before the
        // icons take over.
        if (model) engine::Destroy(model);
        return false;
    }
    // The provider gets the two morphs found on the same model, and it is initialized before it is
    // asked to change the outfit.
    clothes->Initialize(model->GetComponent<PartsAddMorph>(), model->GetComponent<ColorMorph>());
    clothes->ChangeFullOutfit(outfit);
    view.Adopt(*model);
    return true;
}

std::string PlayerGoalUI::PieceLabel(const ClothItemData& cloth, const std::string& themeName) {
    // Without an id the icon's name serves as the caption. An icon name with no slash is returned
    // whole, because there is no folder part to cut off.
    if (cloth.id.empty()) {
        const size_t slash = cloth.icon.find_last_of('/');
        return slash == std::string::npos ? cloth.icon : cloth.icon.substr(slash + 1);
    }
    const std::string prefix = themeName + " ";
    // The prefix includes the space, so theme "Summer" leaves "Summery Hat" whole. The id must
    // also be longer than the prefix: an id "Summer" has 6 characters against 7 and is kept, so
    // cutting never yields an empty caption. An empty theme name cuts nothing.
    if (!themeName.empty() && cloth.id.size() > prefix.size() && cloth.id.compare(0, prefix.size(), prefix) == 0) {
        return cloth.id.substr(prefix.size());
    }
    return cloth.id;
}

void PlayerGoalUI::ShowLabels(bool shown) {
    for (const engine::Ref<engine::Text>& label : labels) {
        if (engine::Text* text = label.Get()) text->gameObject().SetActive(shown);
    }
}

void GoalUIPreset::Fields(engine::FieldVisitor& v) {
    v.Field("type", type);
    v.Field("holder", holder);
    v.Field("bg", bg);
    v.Field("menuContent", menuContent);
    v.Field("inGameContent", inGameContent);
    v.Field("inCornerSize", inCornerSize);
    v.Field("inCornerPosition", inCornerPosition);
    v.Field("playerGoal", playerGoal);
    v.Field("modelInCornerSize", modelInCornerSize);
    v.Field("cornerContent", cornerContent);
    v.Field("description", description);
    v.Field("theme", theme);
    v.Field("title", title);
    v.Field("icons", icons);
}

void GoalUI::Fields(engine::FieldVisitor& v) {
    v.Field("ratingScale", ratingScale);
    v.Field("presets", presets);
}

// The corner, shrink and rating tweens all keep their handles in _tweens, so this one loop stops
// whichever are still running when the card goes away.
void GoalUI::OnDestroy() {
    for (engine::TweenHandle& tween : _tweens) tween.Kill();
    _tweens.clear();
}

// Only stores the level. The card changes at the next Initialize, so this has to be called first.
void GoalUI::SetLevel(const LevelMetaData& levelMeta) {
    _levelMeta = levelMeta;
    _levelSet = true;
}

void GoalUI::Initialize(bool onMainMenu) {
    if (!_levelSet) {
        // _levelSet stays false here, so a later Initialize asks the scene again. Without a scene
        // _levelMeta keeps the value it already has.
        if (GameSceneControl* scene = GameSceneControl::Instance()) _levelMeta = scene->LevelMeta();
    }
    _preset = nullptr;
    for (GoalUIPreset& preset : presets) {
        // The first preset of the matching type wins, yet the loop goes on so that every other
        // holder is hidden too. _preset points into the presets vector, so the vector must not
        // grow or shrink while the pointer is in use.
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
    // The preview is filled for outfit cards only; a theme card's playerGoal, if set, is left
    // untouched.
    if (_preset->type == GoalType::Outfit) {
        if (PlayerGoalUI* preview = _preset->playerGoal.Get()) preview->Initialize(_levelMeta);
    }
    FillTexts();
    if (!onMainMenu) MoveToCorner();
}

// Like MoveToCorner, this uses _preset without a check and relies on Initialize returning early
// when no preset matches.
void GoalUI::FillTexts() {
    GoalUIPreset& preset = *_preset;
    const bool singleTrack = _levelMeta.IsFreeChoiceLevel();
    // An outfit card takes its description from the level storage, and so does any card on a free
    // choice level. Otherwise a theme card keeps the description authored in its template.
    if (preset.type == GoalType::Outfit || singleTrack) {
        auto* staticData = AllServices::Container().Single<IStaticDataService>();
        const LevelsStorage* levels = staticData ? staticData->ForLevelsStorage() : nullptr;
        if (engine::Text* description = preset.description.Get(); description && levels) {
            description->SetText(
                engine::Localize(levels->GetLevelDescription(_levelMeta.levelType, _levelMeta.levelTrackType)));
        }
    }
    const EntityOutfitSet* set = _levelMeta.goalOutfit == OutfitType::Unset ? nullptr : GoalSet(_levelMeta);
    // Every card names the theme when the level has one: a description alone ("Collect the right
    // clothes for the theme!") never says which.
    SetObjectActive(preset.theme, set && !set->theme.name.empty());
    if (!set) {
        if (preset.type == GoalType::Theme) {
            spdlog::warn("GoalUI: no outfit set for goal {}; the theme card keeps its template texts",
                         static_cast<int>(_levelMeta.goalOutfit));
        }
        return;
    }
    const ThemeData& theme = set->theme;
    if (engine::Text* label = preset.theme.Get()) label->SetText(theme.name);
    // From here on the theme restyles the card itself. Other cards take only the theme's name and
    // keep their own colours and icons.
    if (preset.type != GoalType::Theme) return;
    if (engine::Image* bg = preset.bg.Get()) {
        // Only the red, green and blue of the theme are taken. The background keeps its authored
        // transparency, whatever alpha the theme colour carries.
        const float alpha = bg->color.a;
        bg->color = theme.color;
        bg->color.a = alpha;
    }
    // The lettering is chosen in order: a text preset that loads is applied; one that is named but
    // does not load is logged and changes nothing; only a theme that names none gets the light
    // text on a dark colour. Each label keeps its own alpha, so faded texts stay faded.
    if (const TextPreset* lettering = theme.textPreset.Get()) {
        for (engine::Text* label : {preset.theme.Get(), preset.title.Get(), preset.description.Get()}) {
            if (!label) continue;
            label->color = engine::Color(lettering->color.r, lettering->color.g, lettering->color.b, label->color.a);
            label->bold = lettering->bold;
        }
    } else if (!theme.textPreset.path.empty()) {
        spdlog::warn("GoalUI: theme '{}': textPreset '{}' could not be loaded; the card keeps its lettering",
                     theme.name, theme.textPreset.path);
    } else if (preset.bg.Get() && RelativeLuminance(theme.color) < DarkCardLuminance) {
        // The card's texts are dark; on a dark theme colour (a vampire's red) they turn light.
        for (engine::Text* label : {preset.theme.Get(), preset.description.Get()}) {
            if (label) label->color = engine::Color(1.f, 1.f, 1.f, label->color.a);
        }
    }
    // The return also protects the loop below, which falls back to element 0 and so needs at least
    // one icon.
    if (theme.icons.empty()) return;
    for (size_t i = 0; i < preset.icons.size(); ++i) {
        // Slots beyond the theme's icons repeat the first one rather than going round: two icons
        // over four slots give 0, 1, 0, 0.
        if (engine::Image* icon = preset.icons[i].Get()) icon->sprite = theme.icons[i < theme.icons.size() ? i : 0];
    }
}

void GoalUI::MoveToCorner() {
    GoalUIPreset& preset = *_preset;
    engine::RectTransform* holder = preset.holder.Get();
    if (!holder) return;
    // On a free choice level the card is shown in the menu but not during the run, so it is hidden
    // here before any tween is made.
    if (_levelMeta.IsFreeChoiceLevel()) {
        holder->gameObject().SetActive(false);
        return;
    }
    // The tweens run on after this function has returned, so they hold this reference by value and
    // test it at each step, in case the holder is destroyed meanwhile.
    engine::Ref<engine::RectTransform> rect(holder);
    // Taking a pointer to member lets one helper animate all five layout properties. They share
    // duration and ease, so the card arrives in the corner with position and size in step.
    auto vectorTween = [&](engine::Vector2 engine::RectTransform::*member, engine::Vector2 end) {
        _tweens.push_back(engine::Tweens::To([rect, member] { return rect ? (*rect).*member : engine::Vector2(0.f); },
                                             [rect, member](engine::Vector2 value) {
                                                 if (rect) (*rect).*member = value;
                                             },
                                             end, CornerDuration)
                              .SetEase(engine::Ease::InBack)
                              .SetTarget(holder));
    };
    // Anchors and pivot all at (1, 1) pin the card's top-right corner to its parent's. The
    // anchored position is then the offset between the two: (-20, -120) would put the card 20
    // units in from the right and 120 below the top.
    const engine::Vector2 corner{1.f, 1.f};
    vectorTween(&engine::RectTransform::anchorMin, corner);
    vectorTween(&engine::RectTransform::anchorMax, corner);
    vectorTween(&engine::RectTransform::pivot, corner);
    vectorTween(&engine::RectTransform::anchoredPosition, preset.inCornerPosition);
    vectorTween(&engine::RectTransform::sizeDelta, preset.inCornerSize);
    engine::Transform* shrinking = preset.cornerContent.Get();
    // An outfit card with a preview shrinks the preview and ignores cornerContent. Without one,
    // cornerContent is what shrinks, and if that is unset too, only the card's rectangle changes.
    if (preset.type == GoalType::Outfit) {
        if (PlayerGoalUI* preview = preset.playerGoal.Get()) {
            preview->ShowLabels(false);
            shrinking = &preview->transform();
        }
    }
    // The factor is applied to the scale the object has now, so an authored 1 ends at 0.6 with the
    // default modelInCornerSize.
    if (shrinking) {
        _tweens.push_back(
            engine::Tweens::Scale(*shrinking, shrinking->localScale() * preset.modelInCornerSize, CornerDuration)
                .SetEase(engine::Ease::InBack));
    }
}

void GoalUI::PositionateForRating(const engine::Vector3& point) {
    // The rating display may ask for a place when no preset matched; there is then no card to
    // move.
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
    // The start is set at once, without a tween. For a point at (0, 300) the card drops 1200
    // units, from 1500 to 300, within RatingMoveDuration.
    holder->anchoredPosition = {0.f, RatingStartHeight};
    holder->transform().SetLocalScale(ratingScale);
    engine::Ref<engine::RectTransform> rect(holder);
    // The start value comes from the holder itself, so the position set above must be in place
    // before the tween is made. Only x and y of the point are used.
    _tweens.push_back(engine::Tweens::To([rect] { return rect ? rect->anchoredPosition : engine::Vector2(0.f); },
                                         [rect](engine::Vector2 value) {
                                             if (rect) rect->anchoredPosition = value;
                                         },
                                         engine::Vector2(point.x, point.y), RatingMoveDuration)
                          .SetTarget(holder));
}

}  // namespace game::ui
