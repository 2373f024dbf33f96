// ViewsSorter: the show-ordered stack of views and its numbering (see ViewsSorter.h).
#include "ui/framework/ViewsSorter.h"

#include <algorithm>

#include "platform/object/Object.h"

namespace game::ui {

std::vector<ViewsSorter::Entry>& ViewsSorter::Entries() {
    // Built on the first call, so the list exists however early a view registers.
    static std::vector<Entry> entries;
    return entries;
}

void ViewsSorter::Initialize() { Entries().clear(); }

void ViewsSorter::OnViewShowed(ISortableView& view) {
    Entry entry;
    entry.view = &view;
    // Entry::Alive relies on this cast. A view that is not an engine::Object gets a null
    // reference, counts as dead and is dropped by the sort just below.
    entry.object.SetObject(dynamic_cast<engine::Object*>(&view));
    Entries().push_back(entry);
    SortViews();
}

void ViewsSorter::OnViewHided(ISortableView& view) {
    std::vector<Entry>& entries = Entries();
    // The Alive test skips a dead entry whose address a new view now reuses.
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.view == &view && e.Alive(); });
    if (it != entries.end()) entries.erase(it);
    SortViews();
}

void ViewsSorter::SortViews() {
    std::vector<Entry>& entries = Entries();
    std::erase_if(entries, [](const Entry& e) { return !e.Alive(); });
    // Everything is renumbered from 1, leaving no gaps. Three views get orders 10, 20, 30 and
    // depths -10, -20, -30; when the middle one leaves, the third moves to 20 and -20.
    for (size_t i = 0; i < entries.size(); ++i) {
        ISortableView* view = entries[i].view;
        view->SetSortingOrder(GetSortingOrder(i + 1));
        view->SetPositionZ(GetPositionZ(i + 1));
        view->ApplySortableSettings();
    }
}

int ViewsSorter::GetSortingOrder(size_t index) { return static_cast<int>(index) * OrderOffset; }

float ViewsSorter::GetPositionZ(size_t index) {
    return static_cast<float>(index) * OffsetZ * static_cast<float>(OffsetZDirection);
}

std::vector<ISortableView*> ViewsSorter::Views() {
    std::vector<ISortableView*> views;
    for (const Entry& e : Entries()) {
        if (e.Alive()) views.push_back(e.view);
    }
    return views;
}

size_t ViewsSorter::Count() {
    size_t n = 0;
    for (const Entry& e : Entries()) n += e.Alive();
    return n;
}

}  // namespace game::ui
