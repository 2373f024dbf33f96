// The relationship ladder with the partner: the configuration and the saved stage and fill.
#pragma once

#include "core/data/IStaticDataService.h"
#include "core/progress/PlayerProgress.h"
#include "core/progress/StoredRange.h"
#include "meta/RelationshipData.h"

namespace game {

class IRelationshipService : public IService, public virtual ISavedProgress {
public:
    virtual RelationshipSaveData SaveData() const = 0;
    virtual const RelationshipData* Data() const = 0;
    virtual void UpdateProgressData(const RelationshipSaveData& data) = 0;
};

// Holds its own copy of the saved record: LoadProgress fills it, UpdateProgressData replaces it
// whole, and the progress tree gets the change only once UpdateProgress copies it back.
class RelationshipService final : public IRelationshipService {
public:
    // The service pointer is dereferenced at once and must not be null; the configuration it
    // returns may be, and LoadProgress then skips the range check.
    explicit RelationshipService(IStaticDataService* staticData) : _staticData(staticData->ForRelationshipData()) {}
    RelationshipSaveData SaveData() const override { return _data; }
    const RelationshipData* Data() const override { return _staticData; }
    void UpdateProgressData(const RelationshipSaveData& data) override { _data = data; }
    void LoadProgress(PlayerProgress& progress) override {
        if (_staticData) {
            // A reference, so a corrected index lands in the progress record before that is copied
            // below; five stages give the bounds 0 to 4.
            int& stage = progress.relationshipData.stageIndex;
            stage =
                ClampStored("relationshipData.stageIndex", stage, 0, static_cast<int>(_staticData->stages.size()) - 1);
        }
        _data = progress.relationshipData;
    }
    void UpdateProgress(PlayerProgress& progress) override { progress.relationshipData = _data; }

private:
    const RelationshipData* _staticData;
    RelationshipSaveData _data;
};

}  // namespace game
