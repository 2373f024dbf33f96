// ViewsSorter: stacks the shown views in show order. Each view gets a canvas sorting order and
// a world depth from its place in the list, so the most recently shown view draws on top and,
// when one in the middle goes away, the ones above move down a step. Views register on show
// (OnViewShowed) and leave on hide-end (OnViewHided); a view that died is dropped at the next sort.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/object/Ref.h"

namespace game::ui {

enum class SortableViewType { None = 0, Screen = 1, TransitionView = 2 };

// Everything ViewsSorter stacks.
class ISortableView {
public:
    virtual ~ISortableView() = default;
    virtual SortableViewType SortableType() const = 0;
    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
    virtual float PositionZ() const = 0;
    virtual void SetPositionZ(float z) = 0;
    // Puts SortingOrder and PositionZ onto the view's canvas and object.
    virtual void ApplySortableSettings() = 0;
};

class ViewsSorter {
public:
    static constexpr float OffsetZ = 10.f;
    static constexpr int OrderOffset = 10;
    static constexpr int OffsetZDirection = -1;

    // A new empty list.
    static void Initialize();
    // Appends the view and sorts.
    static void OnViewShowed(ISortableView& view);
    // Removes one occurrence of the view and sorts.
    static void OnViewHided(ISortableView& view);
    // Drops views that no longer exist, then numbers the rest from the bottom: position i gets
    // order (i + 1) * OrderOffset and depth (i + 1) * OffsetZ * OffsetZDirection.
    static void SortViews();

    static int GetSortingOrder(size_t index);
    static float GetPositionZ(size_t index);

    // The live views, bottom first.
    static std::vector<ISortableView*> Views();
    static size_t Count();

private:
    struct Entry {
        ISortableView* view = nullptr;
        engine::RefBase object;  // the view as a scene object, to tell when it has died
        bool Alive() const { return object.GetObject() != nullptr; }
    };
    static std::vector<Entry>& Entries();
};

}  // namespace game::ui
