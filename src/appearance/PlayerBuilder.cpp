/*
 * Adds rewards, makeup and the ad-granted outfit upgrade to the shared builder's handling of
 * gates. Initialize picks the cloth provider, shapes the body and caches the services and the
 * level's outfit; Start then listens to the makeup morph found there, so Initialize has to come
 * first. A mirror stops the runner until the morph reports completion and a delay has passed.
 * Services and outfit may be null and are tested before use.
 */
#include "appearance/PlayerBuilder.h"

#include "appearance/DirtAndScentMorph.h"
#include "core/data/IStaticDataService.h"
#include "core/services/AllServices.h"
#include "core/sound/SoundsService.h"
#include "meta/MoneyService.h"
#include "platform/haptics/Haptics.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "toolkit/SDKService.h"

namespace game {

using namespace engine;

void PlayerBuilder::Fields(FieldVisitor& v) {
    EntityBuilder::Fields(v);
    v.Field("petClothProvider", petClothProvider);
}

void PlayerBuilder::Initialize(IEntityMovement* movement, const LevelMetaData& levelMeta) {
    if (levelMeta.levelType == LevelType::PetCustomize && petClothProvider) {
        // Her own provider still shows her default pieces in her skin colour.
        if (componentsHolder) {
            if (auto* own = componentsHolder->GetComponent<IClothProvider>()) {
                own->Initialize(componentsHolder->GetComponent<IPartsAddMorph>(),
                                componentsHolder->GetComponent<ColorMorph>());
            }
        }
        // Set ahead of the base Initialize, so the pet's provider is already in place when that
        // runs.
        _clothProvider = petClothProvider.Get();
    }
    EntityBuilder::Initialize(movement);
    if (!_makeupMorph && componentsHolder) _makeupMorph = componentsHolder->GetComponent<IMakeupMorph>();
    _levelMeta = levelMeta;
    if (partsAddMorph) partsAddMorph->InitializeSetup(_levelMeta.bodySetup.Get());
    ApplyStartScales(_levelMeta.bodySetup.Get());
    AllServices& services = AllServices::Container();
    _moneyService = services.Single<IMoneyService>();
    _soundsService = services.Single<ISoundsService>();
    _staticDataService = services.Single<IStaticDataService>();
    _sdkService = services.Single<ISDKService>();
    // Stays null when the service, the storage or a set for the goal theme is absent. The pointer
    // is borrowed, so this builder never frees it.
    const OutfitsStorage* outfits = _staticDataService ? _staticDataService->ForOutfitsStorage() : nullptr;
    _levelOutfit = outfits ? outfits->GetEntitySet(_levelMeta.goalOutfit) : nullptr;
}

void PlayerBuilder::Start() {
    if (IMakeupMorph* morph = _makeupMorph.Get()) {
        _makeupComplete = morph->OnComplete.Subscribe([this] { OnMakeupComplete(); });
    }
}

void PlayerBuilder::Customize(ICustomizer& customizer) {
    EntityBuilder::Customize(customizer);
    // Tested after the base call, so a transform recorded during this gate's handling counts. The
    // event is raised before the money is added and even without a money service.
    if (customizer.Right() && !_transformHappened) {
        const float reward = _levelMeta.collectReward;
        OnCollectReward.Raise(reward);
        if (_moneyService) _moneyService->Add(reward);
    }
    Haptics::MediumImpact();
    if (_soundsService) _soundsService->PlaySound(SoundID::Collect, 1.f);
}

void PlayerBuilder::OnMakeupMirrorCollide(IMakeupMirror& mirror) {
    if (IEntityMovement* m = Movement()) m->StopMove(true);
    // Without an outfit for the level the mirror falls back to lipstick.
    mirror.StartMakeup(_levelOutfit ? _levelOutfit->makeupType : MakeupType::Lipstick);
    if (_makeupCameraSwitch) _makeupCameraSwitch(mirror.GetCameraPoint());
    if (IMakeupMorph* morph = _makeupMorph.Get()) morph->Initialize(mirror);
    OnMakeup.Raise();
    Haptics::MediumImpact();
}

void PlayerBuilder::OnMakeupComplete() {
    // The runner can be destroyed during the delay, so the callback holds a Ref and checks it
    // instead of using a bare this.
    Ref<PlayerBuilder> self(this);
    Tweens::DelayedCall(
        MakeupRestartDelay,
        [self] {
            if (!self) return;
            if (IEntityMovement* m = self->Movement()) m->StartMove();
            self->OnFinishMakeup.Raise();
        },
        true);
}

void PlayerBuilder::OnOutfitUpgraderCollide() {
    if (!_sdkService) {
        spdlog::warn("PlayerBuilder: no SDK service to show the outfit upgrade ad");
        return;
    }
    // The upgrade is the prize of a rewarded ad: without one to show the upgrader does nothing.
    if (!_sdkService->CanShowReward(OutfitUpgradeAdKey)) return;
    // The reward callback may run after the runner is gone, hence the same guarded Ref.
    Ref<PlayerBuilder> self(this);
    _sdkService->ShowRewardAd(
        [self] {
            if (self) self->UpgradeOutfit();
        },
        OutfitUpgradeAdKey);
}

void PlayerBuilder::UpgradeOutfit() {
    if (!_levelOutfit) return;
    const OutfitUpgradeData& upgrade = _levelOutfit->upgradeData;
    // None marks a theme without an upgrade: its listed clothes are then ignored too.
    if (upgrade.fxEnum == FxEnum::None) return;
    if (aspectMorph) aspectMorph->AddUpgradeFX(upgrade.fxEnum, model.Get());
    IClothProvider* provider = _clothProvider.Get();
    if (!provider) {
        spdlog::error("PlayerBuilder: an outfit upgrade reached an entity without a cloth provider");
        return;
    }
    provider->UpgradeOutfit();
    for (const ClothItemData& entry : upgrade.clothes) {
        // Entries left at Unset are placeholders with no category to dress, so they are passed
        // over.
        if (entry.category != ClothCategory::Unset) provider->UpdateCloth(entry, _levelMeta.goalOutfit, 0);
    }
}

}  // namespace game
