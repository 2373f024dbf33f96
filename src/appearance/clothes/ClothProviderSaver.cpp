#include "appearance/clothes/ClothProviderSaver.h"

namespace game {

void ClothProviderSaver::Fields(engine::FieldVisitor& v) {
    ClothProvider::Fields(v);
    v.Field("type", type);
}

void ClothProviderSaver::LoadProgress(PlayerProgress& progress) {
    if (type != SaverType::Reader) return;
    // Copied: putting clothes on never writes the list, but a writer on the same entity might.
    const std::vector<ClothSaveData> saved = progress.outfitData.clothes;
    for (const ClothSaveData& entry : saved) {
        bool ignored = false;
        ChangeCloth(entry.category, entry.type, entry.index, ignored);
    }
}

void ClothProviderSaver::UpdateProgress(PlayerProgress& progress) {
    if (type != SaverType::Writer) return;
    std::vector<ClothSaveData>& out = progress.outfitData.clothes;
    out.clear();
    for (const Worn& w : CurrentClothes()) out.push_back({w.second.type, w.first, w.second.index});
}

}  // namespace game
