// Clothes: which worn clothes a new cloth replaces, the legs and feet rules, the default
// pieces, the saved outfit records, binding a model to a skeleton with missing bones, shop
// skins, the head kept at its size on a scaled spine, and the shipped Barbie, Summer and
// Vampire outfits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "AppearanceFixture.h"
#include "appearance/ColorMorph.h"
#include "appearance/ScaleMorph.h"
#include "appearance/clothes/ClothProvider.h"
#include "appearance/clothes/ClothProviderSaver.h"
#include "appearance/clothes/ClothesModule.h"
#include "appearance/clothes/ClothesStaticData.h"
#include "appearance/clothes/PartsAddMorph.h"
#include "appearance/clothes/SkinItem.h"
#include "appearance/clothes/SkinProvider.h"
#include "flow/GameModule.h"
#include "meta/ShopService.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "runner/EntityAnimator.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Resources;
using engine::Transform;
using engine::Vector3;
using nlohmann::json;
using Cat = ClothCategory;
using Outfit = OutfitType;

// Absolute tolerance for each component: wide enough for float rounding and tween ends, and far
// below the smallest scales the tests tell apart, such as 0.1 and 0.25.
constexpr float kEps = 1e-4f;

// Checks the three axes with EXPECT, so one call can report up to three failures and the test goes
// on. The failures point at this helper, so loops over cases need a SCOPED_TRACE or distinct
// values to tell which case failed.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

// A content root of its own: cloth models on a small skeleton, outfit sets and their storage.
class ClothContent {
public:
    // Builds the whole content tree on disk and only then points Resources at it. The process id
    // in the folder name keeps test processes that run side by side out of each other's files.
    ClothContent() {
        _root = std::filesystem::temp_directory_path() / ("stylesprint-clothes-" + std::to_string(::getpid()));
        // A run that ended early may have left a folder under a reused process id. Clearing it
        // first means that only the files written below can be found; a folder that is not there
        // is no error.
        std::filesystem::remove_all(_root);
        // Two materials that must stay distinct: Cloth is what each Piece is drawn with, Gold
        // appears only as the upgrade of the office top. The upgrade test tells them apart by
        // pointer.
        Write("Materials/Test/Gold", {{"shader", "Lit"}, {"color", "#ffcc33"}});
        Write("Materials/Test/Cloth", {{"shader", "Lit"}, {"color", "#3366ff"}});
        // One piece on the chest; its skeleton holds the bones the piece hangs from.
        Write(
            "Templates/Test/Cloth",
            {{"name", "Cloth"},
             {"components", json::array({{{"type", "ClothSkinItem"},
                                          {"skelet", "Skeleton"},
                                          {"simpleObjects", json::array({"Skeleton/Hips/Spine/Chest/Piece"})}}})},
             {"children",
              json::array(
                  {{{"name", "Skeleton"},
                    {"children",
                     json::array({{{"name", "Hips"},
                                   {"children",
                                    json::array({{{"name", "Spine"},
                                                  {"children",
                                                   json::array({{{"name", "Chest"},
                                                                 {"children", json::array({Piece()})}}})}}})}}})}}})}});
        // Has a renderer but no ClothSkinItem, so it loads as an object yet cannot be worn. Only
        // the Barbie cap uses it.
        Write("Templates/Test/NoItem", {{"name", "Loose"}, {"children", json::array({Piece()})}});
        // A SkinItem instead of a ClothSkinItem, with the piece on the Spine and not on the Chest.
        // The shop tests check for the spine as the parent, so moving the piece here changes what
        // they expect.
        Write(
            "Templates/Test/Ken",
            {{"name", "Ken"},
             {"components", json::array({{{"type", "SkinItem"},
                                          {"skelet", "Skeleton"},
                                          {"simpleObjects", json::array({"Skeleton/Hips/Spine/Piece"})}}})},
             {"children",
              json::array(
                  {{{"name", "Skeleton"},
                    {"children",
                     json::array({{{"name", "Hips"},
                                   {"children",
                                    json::array({{{"name", "Spine"}, {"children", json::array({Piece()})}}})}}})}}})}});
        // The set most tests dress from, with one cloth for each of five categories. Only the top
        // names an upgrade material, and there is no necklace, which serves as the case of a
        // category the set lacks.
        Set("Office", {Cloth("Office Top", "Top", "Materials/Test/Gold"), Cloth("Office Bottom", "Bottom"),
                       Cloth("Office Shoes", "Shoes"), Cloth("Office Suit", "Costume"), Cloth("Office Hair", "Hair")});
        // A bottom from this set counts as a tail: it hides the legs and takes the shoes off.
        Set("Ariel", {Cloth("Ariel Tail", "Bottom"), Cloth("Ariel Shoes", "Shoes")});
        // Shoes from this set hide the feet. The top stands second in the list yet is asked for
        // with index 0, because an index counts within its category and not within the set.
        Set("Nun", {Cloth("Nun Shoes", "Shoes"), Cloth("Nun Top", "Top")});
        // Two tops give index 1 something to find, and the cap points at the model that has no
        // cloth item.
        Set("Barbie", {Cloth("Barbie Top", "Top"), Cloth("Barbie Top Two", "Top"), Cloth("Barbie Dress", "Costume"),
                       Cloth("Barbie Cap", "HeadAccessory", "", "Templates/Test/NoItem")});
        json entries = json::array();
        // Only sets listed here can be found through the storage. Winter has neither a file nor an
        // entry, and the tests of absent sets depend on that.
        for (const char* set : {"Office", "Ariel", "Nun", "Barbie"}) {
            entries.push_back({{"entity", std::string("Gameplay/Sets/") + set}, {"pet", ""}});
        }
        Write("Gameplay/Storage", {{"clothes", entries}});
        Resources::SetRoot(_root);
    }
    // The root is reset before the folder goes, so Resources no longer points at a deleted path.
    // The error_code overload reports a failed delete through its argument, where the plain one
    // would throw out of a destructor.
    ~ClothContent() {
        Resources::SetRoot("");
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

private:
    // The local offset of 0.1 on y is checked again after the piece has moved to the character's
    // chest. Lists of objects are spelled json::array in this class because nlohmann reads a
    // braced list of pairs that start with a string as an object.
    static json Piece() {
        return {{"name", "Piece"},
                {"position", {0, 0.1, 0}},
                {"scale", {0.3, 0.2, 0.2}},
                {"components",
                 json::array({{{"type", "MeshRenderer"}, {"mesh", "Box"}, {"materials", {"Materials/Test/Cloth"}}}})}};
    }
    static json Cloth(const std::string& id, const std::string& category, const std::string& upgrade = "",
                      const std::string& prefab = "Templates/Test/Cloth") {
        return {{"id", id}, {"category", category}, {"upgradeMaterial", upgrade}, {"prefab", prefab}};
    }
    // The set's name serves both as its file name and as its type field, so it has to be spelled
    // like an outfit type and like the entries of the storage.
    void Set(const std::string& type, json clothes) {
        Write("Gameplay/Sets/" + type, {{"clothes", std::move(clothes)}, {"type", type}});
    }
    // Takes a path without its extension, as the Resources paths are written, and creates the
    // folders on the way. The stream is a temporary, so the file is flushed and closed by the end
    // of the statement, before anything can load it.
    void Write(const std::string& path, const json& j) {
        const auto file = _root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << j.dump(2);
    }

    std::filesystem::path _root;
};

// The content is a member, so its files exist before SetUp runs and stay until after TearDown. The
// fixture adds to the base character the bones, leg objects and default pieces that a provider
// works on.
class ClothesTest : public AppearanceTest {
protected:
    void SetUp() override {
        AppearanceTest::SetUp();
        engine::RegisterEngineModule();
        // Templates name their components by string, so the types have to be registered before the
        // first cloth model is instantiated.
        RegisterClothesComponents();
        // The fixture's hips gain a spine and chest; the head moves onto the neck.
        spine = world.CreateGameObject("Spine", &hips->transform());
        chest = world.CreateGameObject("Chest", &spine->transform());
        neck = world.CreateGameObject("Neck", &chest->transform());
        // The chain is now Hips, Spine, Chest, Neck, Head. The head therefore inherits the scale
        // of the spine, which is what the head size tests measure against.
        head->transform().SetParent(&neck->transform(), false);
        // A child of the left leg, but the tests read activeSelf, which is the object's own flag.
        // Hiding the leg alone would not make the feet checks pass.
        feet = world.CreateGameObject("Feet", &legL->transform());

        auto* holder = world.CreateGameObject("Morphs", &root->transform());
        provider = holder->AddComponent<ClothProviderSaver>();
        provider->outfitsStorage.path = "Gameplay/Storage";
        provider->root = &hips->transform();
        provider->skinsHolder = &world.CreateGameObject("Skins", &root->transform())->transform();
        // All three vanish under a tail, while shoes that hide the feet switch off just the feet
        // object.
        provider->legsRenderers = {feet, legL, legR};
        // One shown piece for each category that has a default look. Costume has none of its own:
        // it hides the top and bottom pieces because it covers both categories.
        for (Cat c : {Cat::Top, Cat::Bottom, Cat::Shoes}) {
            auto* piece = world.CreateGameObject("Default", &hips->transform())->AddComponent<engine::MeshRenderer>();
            defaults[c] = piece;
            provider->defaultClothes.push_back({c, {piece}});
        }
    }

    // Worn categories in the provider's order.
    std::vector<Cat> Worn() const {
        std::vector<Cat> out;
        for (const auto& w : provider->CurrentClothes()) out.push_back(w.first);
        return out;
    }
    // Returns the flag the provider writes to its out parameter. True means that the gate counts
    // as a change and does not prove that a cloth was put on: a set that does not exist also gives
    // true.
    bool Change(Cat category, Outfit type, int index = 0) {
        bool changed = false;
        provider->ChangeCloth(category, type, index, changed);
        return changed;
    }
    // Null when nothing is worn in the category or when the model it refers to is gone. The
    // pointer is not owned, so a test that runs frames wraps it in a Ref.
    ClothSkinItem* Item(Cat category) const {
        const CurrentCloth* c = provider->WornCloth(category);
        return c ? c->item.Get() : nullptr;
    }

    ClothContent content;
    GameObject* spine = nullptr;
    GameObject* chest = nullptr;
    GameObject* neck = nullptr;
    GameObject* feet = nullptr;
    ClothProviderSaver* provider = nullptr;
    std::map<Cat, engine::MeshRenderer*> defaults;
};

TEST(ClothesStaticDataTest, ReplacementTableAndOutfitLists) {
    // The begin and end iterators come from two separate calls, which is valid only as long as
    // both calls return a view of the same stored list and not a fresh copy.
    const std::vector<Cat> costume(ClothesStaticData::ReplaceableClothes(Cat::Costume).begin(),
                                   ClothesStaticData::ReplaceableClothes(Cat::Costume).end());
    // A category's list includes the category itself, so replacing a costume with another costume
    // needs no special case.
    EXPECT_EQ(costume, (std::vector<Cat>{Cat::Costume, Cat::Top, Cat::Bottom}));
    EXPECT_TRUE(ClothesStaticData::ReplaceableClothes(Cat::Unset).empty());
    // The first argument is the piece below, the second the cloth that may cover it. Costume lists
    // Top among what it replaces and so covers it; Bottom does not.
    EXPECT_TRUE(ClothesStaticData::Covers(Cat::Top, Cat::Costume));
    EXPECT_FALSE(ClothesStaticData::Covers(Cat::Top, Cat::Bottom));
    EXPECT_TRUE(ClothesStaticData::IsTailSkin(Outfit::Medusa));
    EXPECT_FALSE(ClothesStaticData::IsTailSkin(Outfit::Summer));
    EXPECT_TRUE(ClothesStaticData::IsWithoutFootSkin(Outfit::ManagerColour));
    EXPECT_FALSE(ClothesStaticData::IsWithoutFootSkin(Outfit::Office));
}

// Each step puts one cloth on; then the worn categories and the shown default pieces are checked.
TEST_F(ClothesTest, ReplacementRulesAndDefaultPieces) {
    struct Step {
        Cat category;
        Outfit type;
        std::vector<Cat> worn;
        bool topShown, bottomShown, shoesShown;
    };
    // Steps build on each other. The costume in step three takes off both office pieces and leaves
    // one entry. The top in step five takes the costume off, so nothing covers the bottom any more
    // and its default piece shows again, while the shoes stay worn and keep theirs hidden.
    const Step steps[] = {
        {Cat::Top, Outfit::Office, {Cat::Top}, false, true, true},
        {Cat::Bottom, Outfit::Office, {Cat::Top, Cat::Bottom}, false, false, true},
        {Cat::Costume, Outfit::Barbie, {Cat::Costume}, false, false, true},
        {Cat::Shoes, Outfit::Office, {Cat::Costume, Cat::Shoes}, false, false, false},
        {Cat::Top, Outfit::Nun, {Cat::Shoes, Cat::Top}, false, true, false},
        {Cat::Costume, Outfit::Office, {Cat::Shoes, Cat::Costume}, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(engine::EnumInfoOf<Cat>()->NameOf(static_cast<int>(s.category))));
        // Holds because each step asks for an outfit that its category does not hold at that
        // moment. Repeating a step would return false.
        EXPECT_TRUE(Change(s.category, s.type));
        EXPECT_EQ(Worn(), s.worn);
        EXPECT_EQ(defaults[Cat::Top]->enabled(), s.topShown);
        EXPECT_EQ(defaults[Cat::Bottom]->enabled(), s.bottomShown);
        EXPECT_EQ(defaults[Cat::Shoes]->enabled(), s.shoesShown);
    }
}

TEST_F(ClothesTest, ReplacedModelsAreDestroyedAndPiecesSitOnTheBones) {
    Change(Cat::Top, Outfit::Office);
    Change(Cat::Bottom, Outfit::Office);
    // A Ref turns false once its object is destroyed, so the test can ask about models that are
    // gone. A raw pointer would dangle there.
    Ref<ClothSkinItem> top(Item(Cat::Top)), bottom(Item(Cat::Bottom));
    ASSERT_TRUE(top && bottom);
    const auto pieces = top->Renderers();
    ASSERT_EQ(pieces.size(), 1u);
    Ref<engine::Renderer> piece(pieces[0]);
    // The piece has left its model's skeleton for the character's bone of the same name, keeping
    // its local offset.
    EXPECT_EQ(piece->transform().parent(), &chest->transform());
    ExpectNear(piece->transform().localPosition(), {0, 0.1f, 0});
    EXPECT_EQ(provider->WornClothRenderers().size(), 2u);

    bool removed = false;
    // No costume is worn, yet the top and bottom both go: removal clears each category that the
    // given one would replace, not just an exact match.
    provider->RemoveCurrentCloth(Cat::Costume, removed);
    EXPECT_TRUE(removed);
    EXPECT_TRUE(Worn().empty());
    // Destroyed objects live on until the end of the frame, so the refs can be checked only after
    // one has run.
    Frame();
    EXPECT_FALSE(top);
    EXPECT_FALSE(bottom);
    EXPECT_FALSE(piece);  // the piece moved onto the chest goes with its model
    // The flag still holds true from the call above, so this also shows that the provider writes
    // false when it finds nothing to remove.
    provider->RemoveCurrentCloth(Cat::Top, removed);
    EXPECT_FALSE(removed);
    provider->RemoveCurrentCloth(Cat::Unset, removed);
    EXPECT_FALSE(removed);
}

TEST_F(ClothesTest, FeetFollowTheShoesAndATailReplacesTheLegs) {
    Change(Cat::Shoes, Outfit::Nun);
    EXPECT_FALSE(feet->activeSelf());
    Change(Cat::Shoes, Outfit::Office);
    EXPECT_TRUE(feet->activeSelf());

    // A tail bottom hides the feet with both legs and takes off the office shoes, which would have
    // nothing to sit on.
    Change(Cat::Bottom, Outfit::Ariel);
    EXPECT_FALSE(provider->HasLegs());
    for (GameObject* leg : {feet, legL, legR}) EXPECT_FALSE(leg->activeSelf());
    EXPECT_EQ(Worn(), std::vector<Cat>{Cat::Bottom});  // the shoes came off

    Change(Cat::Bottom, Outfit::Office);
    EXPECT_TRUE(provider->HasLegs());
    for (GameObject* leg : {feet, legL, legR}) EXPECT_TRUE(leg->activeSelf());

    // Legs coming back keep the feet hidden under shoes that hide them.
    Change(Cat::Shoes, Outfit::Nun);
    Change(Cat::Bottom, Outfit::Ariel);
    // The tail has just taken off the first pair, so a second pair is put on while the legs are
    // hidden. When the office bottom then brings the legs back, the provider must look at the worn
    // shoes again instead of switching all three objects on.
    Change(Cat::Shoes, Outfit::Nun);
    Change(Cat::Bottom, Outfit::Office);
    EXPECT_FALSE(feet->activeSelf());
    EXPECT_TRUE(legL->activeSelf());

    // Washing the body re-applies the rules to what is worn.
    feet->SetActive(true);
    provider->CheckBodyToggle();
    EXPECT_FALSE(feet->activeSelf());
    EXPECT_TRUE(legL->activeSelf());
}

TEST_F(ClothesTest, ChangeReportsWhetherTheCategoryHeldAnotherOutfit) {
    EXPECT_TRUE(Change(Cat::Top, Outfit::Office));
    Ref<ClothSkinItem> first(Item(Cat::Top));
    // Asking for what is already worn is no change, and the next line shows that the model is kept
    // and not built again.
    EXPECT_FALSE(Change(Cat::Top, Outfit::Office));
    EXPECT_EQ(Item(Cat::Top), first.Get());
    EXPECT_FALSE(Change(Cat::Unset, Outfit::Office));
    EXPECT_TRUE(provider->HasCloth(Cat::Top, Outfit::Office));
    EXPECT_FALSE(provider->HasCloth(Cat::Top, Outfit::Barbie));

    // The second top of a set is found by its index within the category.
    EXPECT_TRUE(Change(Cat::Top, Outfit::Barbie, 1));
    EXPECT_EQ(provider->WornCloth(Cat::Top)->index, 1);
}

// A type the storage has no set for, and an index its set does not have, count as "no cloth":
// the gate still reports a change and the outfit worn stays as it was.
TEST_F(ClothesTest, MissingSetsAndIndicesAreNoClothAndKeepTheOutfit) {
    Change(Cat::Top, Outfit::Office);
    Change(Cat::Bottom, Outfit::Office);
    Ref<ClothSkinItem> top(Item(Cat::Top));
    // Four ways to find no cloth: a type without a set, an index past the end, a negative index,
    // and a category the set lacks. Each returns true because the category held something else or
    // nothing, yet the old top must survive them all.
    EXPECT_TRUE(Change(Cat::Top, Outfit::Winter));
    EXPECT_TRUE(Change(Cat::Top, Outfit::Nun, 7));
    EXPECT_TRUE(Change(Cat::Top, Outfit::Nun, -1));
    EXPECT_TRUE(Change(Cat::Necklace, Outfit::Office));
    EXPECT_EQ(Item(Cat::Top), top.Get());
    EXPECT_EQ(Worn(), (std::vector<Cat>{Cat::Top, Cat::Bottom}));
    // The lookup signals no cloth with a null pointer, so a caller has to check the result before
    // using it.
    EXPECT_EQ(provider->GetEntityCloth(Outfit::Winter, Cat::Top, 0), nullptr);

    // No storage at all (none given, none from the static data service).
    provider->outfitsStorage.path.clear();
    EXPECT_TRUE(Change(Cat::Shoes, Outfit::Office));
    EXPECT_EQ(Worn(), (std::vector<Cat>{Cat::Top, Cat::Bottom}));

    // A model without a ClothSkinItem is not recorded (and not left behind).
    provider->outfitsStorage.path = "Gameplay/Storage";
    Frame();  // the bound models' own skeletons go
    // Counted after a frame, when the leftovers of earlier bindings are gone. Otherwise their
    // removal could hide a stray model in the comparison below.
    const size_t before = world.gameObjectCount();
    EXPECT_TRUE(Change(Cat::HeadAccessory, Outfit::Barbie));
    EXPECT_EQ(provider->WornCloth(Cat::HeadAccessory), nullptr);
    Frame();
    EXPECT_EQ(world.gameObjectCount(), before);
}

TEST_F(ClothesTest, WriterStoresTheWornOutfit) {
    provider->type = SaverType::Writer;
    PlayerProgress progress;
    // An old entry for shoes that are not worn. The size of 1 below shows that the writer replaces
    // the list instead of adding to it.
    progress.outfitData.clothes = {{Outfit::Nun, Cat::Shoes, 0}};
    Change(Cat::Top, Outfit::Office);
    provider->UpdateProgress(progress);
    ASSERT_EQ(progress.outfitData.clothes.size(), 1u);
    // Compares plain numbers to pin the enum values: Top is 3 and Office is 15. Renumbering either
    // enum fails here instead of silently changing what a stored record means.
    EXPECT_EQ(static_cast<int>(progress.outfitData.clothes[0].category), 3);
    EXPECT_EQ(static_cast<int>(progress.outfitData.clothes[0].type), 15);
    EXPECT_EQ(progress.outfitData.clothes[0].index, 0);

    // A writer does not read, and a reader does not write.
    progress.outfitData.clothes = {{Outfit::Nun, Cat::Shoes, 0}};
    provider->LoadProgress(progress);
    EXPECT_EQ(Worn(), std::vector<Cat>{Cat::Top});
    provider->type = SaverType::Reader;
    // Cleared so that a write is easy to see: the office top is still worn and would show up as
    // one entry.
    progress.outfitData.clothes.clear();
    provider->UpdateProgress(progress);
    EXPECT_TRUE(progress.outfitData.clothes.empty());
}

TEST_F(ClothesTest, ReaderPutsOnTheSavedOutfitSkippingWhatNoLongerExists) {
    PlayerProgress progress;
    // Read in order: the office top goes on, then the second Barbie top replaces it. Index 9 and
    // the Winter set lead to no cloth and are skipped without ending the loop, so the Nun shoes
    // after them still go on. The fields are type, category and index.
    progress.outfitData.clothes = {
        {Outfit::Office, Cat::Top, 0},   {Outfit::Barbie, Cat::Top, 1}, {Outfit::Office, Cat::Bottom, 9},
        {Outfit::Winter, Cat::Shoes, 0}, {Outfit::Nun, Cat::Shoes, 0},
    };
    provider->LoadProgress(progress);
    EXPECT_EQ(Worn(), (std::vector<Cat>{Cat::Top, Cat::Shoes}));
    EXPECT_TRUE(provider->HasCloth(Cat::Top, Outfit::Barbie));
    EXPECT_EQ(provider->WornCloth(Cat::Top)->index, 1);
    EXPECT_TRUE(provider->HasCloth(Cat::Shoes, Outfit::Nun));
}

TEST_F(ClothesTest, UpgradeReplacesTheSlotOfClothesThatHaveAnUpgradeMaterial) {
    Change(Cat::Top, Outfit::Office);     // has the gold upgrade
    Change(Cat::Bottom, Outfit::Office);  // has none
    // Both renderers are kept as raw pointers, which is fine because no cloth changes between here
    // and the checks. An upgrade swaps the material on the same renderer and does not build a new
    // model.
    engine::Renderer* top = Item(Cat::Top)->Renderers().at(0);
    engine::Renderer* bottom = Item(Cat::Bottom)->Renderers().at(0);
    const engine::MaterialPtr bottomBefore = bottom->sharedMaterial();
    EXPECT_FALSE(provider->WasUpgraded());
    provider->UpgradeOutfit();
    EXPECT_TRUE(provider->WasUpgraded());
    // Equality here is pointer identity, so the upgrade has to use the shared instance of the
    // material and not a copy with the same values.
    EXPECT_EQ(top->sharedMaterial(), engine::Material::Shared("Materials/Test/Gold"));
    EXPECT_EQ(bottom->sharedMaterial(), bottomBefore);
}

TEST_F(ClothesTest, ColourMorphTakesTheDefaultPiecesAndBlinkableClothes) {
    auto* color = root->AddComponent<ColorMorph>();
    provider->Initialize(nullptr, color);
    // Nothing is worn yet, so the three renderers are the default top, bottom and shoes. The parts
    // morph is null, which the provider has to accept.
    EXPECT_EQ(color->BodyRenderers().size(), 3u);
}

// --- binding a model to a skeleton ---

class SkinBindingTest : public ClothesTest {
protected:
    // A model whose skeleton names bones the character has (Hips, Spine) and some it lacks.
    ClothSkinItem* MakeModel() {
        // Builds a model by hand so that each kind of reference has a bone that matches and one
        // that does not. Tailbone hangs from Hips and so has a parent with a namesake; Stray hangs
        // directly from Skeleton and has none.
        auto* model = world.CreateGameObject("Cape", &root->transform());
        auto* skeleton = world.CreateGameObject("Skeleton", &model->transform());
        auto* ownHips = world.CreateGameObject("Hips", &skeleton->transform());
        auto* ownSpine = world.CreateGameObject("Spine", &ownHips->transform());
        auto* tailbone = world.CreateGameObject("Tailbone", &ownHips->transform());
        auto* stray = world.CreateGameObject("Stray", &skeleton->transform());
        auto* item = model->AddComponent<ClothSkinItem>();
        auto* skinned =
            world.CreateGameObject("CapeMesh", &model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        // The third slot is empty on purpose, and the order matters: vertex weights refer to bones
        // by slot number, so binding may replace entries but never drop or move them.
        skinned->bones = {&ownHips->transform(), &ownSpine->transform(), nullptr, &tailbone->transform()};
        item->skinRenderers = {skinned};
        item->meshRenderers = {
            world.CreateGameObject("Clasp", &ownSpine->transform())->AddComponent<engine::MeshRenderer>()};
        item->simpleObjects = {world.CreateGameObject("Bow", &tailbone->transform()),
                               world.CreateGameObject("Loose", &stray->transform())};
        item->skelet = &skeleton->transform();
        // A plain MeshRenderer plays the motion component, since the tests only watch whether it
        // survives Setup.
        item->dynamicBones = {model->AddComponent<engine::MeshRenderer>()};
        return item;
    }
};

// The lookup goes by name first, then climbs the model's own parents until one has a namesake, and
// ends at the given root. Bow goes from Tailbone to Hips that way; Loose finds nothing above Stray
// and also lands on the hips, as the root.
TEST_F(SkinBindingTest, BonesBindByNameAndMissingOnesFallBackToTheNearestParentOrRoot) {
    ClothSkinItem* item = MakeModel();
    auto* skinned = item->skinRenderers[0].Get();
    item->Setup(&hips->transform(), true);

    ASSERT_EQ(skinned->bones.size(), 4u);
    EXPECT_EQ(skinned->bones[0].Get(), &hips->transform());
    EXPECT_EQ(skinned->bones[1].Get(), &spine->transform());
    EXPECT_EQ(skinned->bones[2].Get(), nullptr);             // an empty slot stays empty
    EXPECT_EQ(skinned->bones[3].Get(), &hips->transform());  // Tailbone: kept on its parent's namesake
    EXPECT_EQ(skinned->rootBone.Get(), &hips->transform());
    // Skinned meshes stay under their model and follow the character through their bones alone.
    // Only rigid pieces get a new parent.
    EXPECT_EQ(skinned->transform().parent(), &item->transform());
    EXPECT_EQ(item->meshRenderers[0]->transform().parent(), &spine->transform());
    EXPECT_EQ(item->simpleObjects[0]->transform().parent(), &hips->transform());
    EXPECT_EQ(item->simpleObjects[1]->transform().parent(), &hips->transform());  // nothing matched: the root
    // One entry for each failed lookup, without removing duplicates: Tailbone from the fourth bone
    // slot, Tailbone again from Bow, then Stray from Loose. The empty slot is not a failure and
    // adds nothing.
    EXPECT_EQ(item->MissingNames(), (std::vector<std::string>{"Tailbone", "Tailbone", "Stray"}));

    Ref<Transform> skeleton(item->skelet.Get());
    Ref<engine::Component> motion(item->dynamicBones[0].Get());
    Frame();
    EXPECT_FALSE(skeleton);  // the model's own skeleton is gone once bound
    EXPECT_TRUE(motion);     // kept with physics on
}

TEST_F(SkinBindingTest, PhysicsOffDropsTheMotionComponentsAndDestroyItemsTakesEveryPiece) {
    ClothSkinItem* item = MakeModel();
    // With physics off, the components in dynamicBones are destroyed along with the skeleton at
    // the end of the frame.
    item->Setup(&hips->transform(), false);
    Ref<engine::Component> motion(item->dynamicBones[0].Get());
    Ref<GameObject> bow(item->simpleObjects[0].Get());
    Ref<GameObject> clasp(&item->meshRenderers[0]->gameObject());
    Ref<ClothSkinItem> self(item);
    Frame();
    EXPECT_FALSE(motion);
    // Bow and Clasp started out below the skeleton that is now gone. They are alive only because
    // Setup moved them to the character before destroying it.
    ASSERT_TRUE(bow && clasp && self);
    // The pieces no longer hang from the model, so destroying the model object alone would leave
    // them on the character. DestroyItems has to go through its lists, and it ends with the model
    // itself.
    self->DestroyItems();
    Frame();
    EXPECT_FALSE(bow);
    EXPECT_FALSE(clasp);
    EXPECT_FALSE(self);
    EXPECT_TRUE(hips->transform().childCount() > 0);  // the character's own bones stay
}

// --- shop skins ---

// A shop with two partner skins and two dances; selecting raises OnSelectItem like the real one.
class FakeShop final : public IShopService {
public:
    // Both categories get the ids 10 and 11 at the indices 0 and 1. Keeping id and index apart
    // lets the dance test show which of them reaches the animator.
    FakeShop() {
        for (ShopCategory c : {ShopCategory::DanceAnimation, ShopCategory::Ken}) {
            auto& items = _items[c];
            items.resize(2);
            for (int i = 0; i < 2; ++i) {
                items[static_cast<size_t>(i)].Initialize(nullptr, c);
                items[static_cast<size_t>(i)].data.id = 10 + i;
                if (c == ShopCategory::Ken) items[static_cast<size_t>(i)].data.prefab.path = "Templates/Test/Ken";
            }
        }
    }
    const ShopData* Data() const override { return nullptr; }
    void UnlockItem(ShopCategory, int) override {}
    void UnlockItem(ShopItemConfig&) override {}
    void SelectItem(ShopCategory category, int index) override {
        // Stored before the event is raised, so a listener that asks for the selected item from
        // its handler gets the new one.
        selected[category] = index;
        OnSelectItem.Raise(category, index);
    }
    std::vector<ShopItemConfig*> GetItemsByCategory(ShopCategory) override { return {}; }
    int GetSelectedIndex(ShopCategory category) const override {
        auto it = selected.find(category);
        // A category that nobody has selected from counts as having its first item selected, which
        // is the default look.
        return it == selected.end() ? 0 : it->second;
    }
    ShopItemConfig* GetSelectedItem(ShopCategory category) override {
        return GetItem(category, GetSelectedIndex(category));
    }
    ShopItemConfig* GetItem(ShopCategory category, int index) override {
        // Uses at, so an index outside the two items throws in the test. A category without items
        // gets an empty list and throws as well.
        return &_items[category].at(static_cast<size_t>(index));
    }
    bool HasOpenedCategory(ShopCategory) const override { return true; }
    void LoadProgress(PlayerProgress&) override {}
    void UpdateProgress(PlayerProgress&) override {}

    // Public so that a test can set a selection before a provider starts, without raising the
    // event.
    std::map<ShopCategory, int> selected;

private:
    std::map<ShopCategory, std::vector<ShopItemConfig>> _items;
};

class SkinProviderTest : public ClothesTest {
protected:
    void SetUp() override {
        ClothesTest::SetUp();
        shop = std::make_shared<FakeShop>();
        // Providers are never handed the shop by these tests, so it has to be in the service
        // container before Make activates one.
        AllServices::Container().RegisterSingle<IShopService>(shop);
    }
    SkinProvider* Make(ShopCategory category) {
        auto* go = world.CreateGameObject("Partner", &root->transform());
        go->SetActive(false);  // fields first, then awake
        auto* p = go->AddComponent<SkinProvider>();
        p->category = category;
        p->root = &hips->transform();
        p->animator = go->AddComponent<EntityAnimator>();
        // Subscribed before activation, so an update raised while the provider wakes or starts is
        // counted too.
        onUpdate = p->OnSkinUpdate.Subscribe([this](ShopCategory) { ++updates; });
        go->SetActive(true);
        return p;
    }
    std::shared_ptr<FakeShop> shop;
    engine::Subscription onUpdate;
    int updates = 0;
};

TEST_F(SkinProviderTest, PartnerSkinFollowsTheSelectionAndTheDefaultLeavesTheLookAlone) {
    SkinProvider* partner = Make(ShopCategory::Ken);
    Frame();  // started: the default selection puts nothing on
    // Item 0 has a model in this shop, and still it is not put on at the start: the default index
    // is skipped then. Selecting index 0 later does put its model on, as the end of this test
    // shows.
    EXPECT_FALSE(partner->currentSkin);
    EXPECT_EQ(updates, 0);

    shop->SelectItem(ShopCategory::Ken, 1);
    Ref<SkinItem> first(partner->currentSkin.Get());
    ASSERT_TRUE(first);
    const auto pieces = first->Renderers();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->transform().parent(), &spine->transform());
    EXPECT_EQ(updates, 1);

    shop->SelectItem(ShopCategory::DanceAnimation, 1);  // another category: ignored
    EXPECT_EQ(updates, 1);
    shop->SelectItem(ShopCategory::Ken, 0);
    Frame();
    // The old skin is destroyed when the new one goes on; the frame only lets the pending
    // destruction happen.
    EXPECT_FALSE(first);
    EXPECT_TRUE(partner->currentSkin);
    EXPECT_EQ(updates, 2);
}

// Ken's own shirt and trousers would poke through a skin (trousers under beach shorts).
TEST_F(SkinProviderTest, TheEntitysOwnClothesHideUnderASkinAndComeBackWithoutOne) {
    // Without a model, choosing index 0 takes the skin off and puts none on, unlike in the test
    // above. The path is changed before the provider exists, so it never sees the old one.
    shop->GetItem(ShopCategory::Ken, 0)->data.prefab.path = "";  // the default: his own look
    SkinProvider* partner = Make(ShopCategory::Ken);
    auto* shirt = world.CreateGameObject("Shirt", &partner->transform())->AddComponent<engine::MeshRenderer>();
    partner->ownLook = {Ref<engine::Renderer>(shirt)};
    Frame();
    EXPECT_TRUE(shirt->enabled()) << "the default selection leaves the look alone";

    shop->SelectItem(ShopCategory::Ken, 1);
    ASSERT_TRUE(partner->currentSkin);
    EXPECT_FALSE(shirt->enabled()) << "hidden under the skin";
    // The new skin must not be caught by the hiding of the entity's own look, although all the
    // renderers belong to one character.
    for (engine::Renderer* piece : partner->currentSkin->Renderers()) EXPECT_TRUE(piece->enabled());

    shop->SelectItem(ShopCategory::Ken, 0);
    Frame();
    EXPECT_FALSE(partner->currentSkin);
    EXPECT_TRUE(shirt->enabled()) << "shown again once the skin is off";
}

TEST_F(SkinProviderTest, DanceSelectionSetsTheWinDance) {
    // Set directly and without an event, so the dance can only reach the animator through what the
    // provider reads when it starts.
    shop->selected[ShopCategory::DanceAnimation] = 1;
    SkinProvider* dancer = Make(ShopCategory::DanceAnimation);
    Frame();
    // The animator gets the item's id and not its index: index 1 has id 11. One update shows that
    // a selection other than the default is applied at the start.
    EXPECT_EQ(dynamic_cast<EntityAnimator*>(dancer->animator.Get())->WinDanceIndex(), 11);
    EXPECT_EQ(updates, 1);
    shop->SelectItem(ShopCategory::DanceAnimation, 0);
    EXPECT_EQ(dynamic_cast<EntityAnimator*>(dancer->animator.Get())->WinDanceIndex(), 10);
}

// --- the head kept at its size ---

class PartsAddTest : public ClothesTest {
protected:
    void SetUp() override {
        ClothesTest::SetUp();
        // Stores a present scale for each bone, which is where a part grows to, and a scale for
        // when the part is absent: 0 for the head, 0.1 for the torso. The tests rely on the order,
        // with the head at index 0 and the torso with chest and neck at index 1.
        parts = root->AddComponent<PartsAddMorph>();
        parts->spine = &spine->transform();
        BodyStructure headPart;
        headPart.part = BodyPart::Head;
        headPart.bones = {{&head->transform(), Vector3(1.f)}};
        headPart.missingPartScale = Vector3(0.f);
        BodyStructure torso;
        torso.part = BodyPart::Torso;
        torso.bones = {{&chest->transform(), Vector3(1.f)}, {&neck->transform(), Vector3(1.f)}};
        torso.missingPartScale = Vector3(0.1f);
        torso.rateBoneIndex = 0;
        parts->bodyParts = {headPart, torso};
        scale = root->AddComponent<ScaleMorph>();
        // Handing over the scale morph ties the two together: scales raised by its OnScale event
        // then move the scales stored here.
        parts->Initialize(scale);
    }
    PartsAddMorph* parts = nullptr;
    ScaleMorph* scale = nullptr;
};

TEST_F(PartsAddTest, HeadMakesUpForTheSpineScale) {
    struct Case {
        Vector3 spineScale;
        Vector3 head;
    };
    // The head gets the inverse of the spine scale on each axis, so the product is 1: 4 gives 0.25
    // and 0.5 gives 2. A zero axis has no inverse and gives 1 instead of dividing by zero.
    const Case cases[] = {
        {Vector3(2.f), Vector3(0.5f)}, {{4.f, 0.f, 0.5f}, {0.25f, 1.f, 2.f}}, {Vector3(1.f), Vector3(1.f)}};
    parts->InitializeSetup(nullptr);
    for (const Case& c : cases) {
        spine->transform().SetLocalScale(c.spineScale);
        // With false the fit is applied at once; no time passes before the check.
        parts->KeepHead(false);
        ExpectNear(head->transform().localScale(), c.head);
    }
}

TEST_F(PartsAddTest, MissingHeadStartsShrunkAndItsGateGrowsItBackInHalfASecond) {
    BodySetupData setup;
    setup.missingParts = {BodyPart::Head};
    spine->transform().SetLocalScale(Vector3(2.f));
    parts->InitializeSetup(&setup);
    // The head is shrunk to nothing although the spine scale of 2 would ask for 0.5. Being absent
    // wins over the fit at setup.
    ExpectNear(head->transform().localScale(), Vector3(0.f));
    parts->DoMorph(BodyPart::Head, SexType::Woman);
    Run(0.25f);
    // Halfway through, the test asks only for a value strictly between 0 and 0.5, so the shape of
    // the easing may change without breaking it.
    EXPECT_GT(head->transform().localScale().x, 0.f);
    EXPECT_LT(head->transform().localScale().x, 0.5f);
    Run(0.25f);
    ExpectNear(head->transform().localScale(), Vector3(0.5f));
}

TEST_F(PartsAddTest, MissingTorsoRefitsTheHeadAndStopsAtAPartWithoutStructure) {
    BodySetupData setup;
    // Handled in order: Torso shrinks the chest to 0.1 and refits the head to 0.5, Arms has no
    // structure and ends the list, so the head after it is never shrunk. Moving Head before Arms
    // would give 0.
    setup.missingParts = {BodyPart::Torso, BodyPart::Arms, BodyPart::Head};
    spine->transform().SetLocalScale(Vector3(2.f));
    parts->InitializeSetup(&setup);
    ExpectNear(chest->transform().localScale(), Vector3(0.1f));
    ExpectNear(head->transform().localScale(), Vector3(0.5f));  // fitted, and not shrunk: Arms ended the list
    EXPECT_FALSE(parts->HasPart(BodyPart::Torso));
    // A part counts as absent only if it has a structure that was shrunk, so unknown parts report
    // true.
    EXPECT_TRUE(parts->HasPart(BodyPart::Legs));  // no structure: nothing to lack

    parts->DoMorph(BodyPart::Torso, SexType::Woman);
    Run(0.5f);
    ExpectNear(chest->transform().localScale(), Vector3(1.f));
    EXPECT_TRUE(parts->HasPart(BodyPart::Torso));
}

// What a scale gate on a bone that a structure also holds does to the stored present scale: a
// multiply by 2 doubles it, an add of 0.1 turns 1 into 1.1, and a division stores the divided
// scale (not scale * v + 1, which would make a "divide by 2" store -1).
TEST_F(PartsAddTest, ScaleGatesOnSharedBonesMoveTheStoredScales) {
    struct Case {
        const char* name;
        Vector3 stored;
        float value;
        Vector3 after;
    };
    // The value itself picks the operation: 2 multiplies, 0.1 adds and a negative number divides
    // by its size. The last case has unequal axes to show that each is divided on its own, {1, 2,
    // 4} by 4 giving {0.25, 0.5, 1}.
    const Case cases[] = {
        {"multiply by 2", Vector3(1.f), 2.f, Vector3(2.f)},
        {"multiply by 2 again", Vector3(2.f), 2.f, Vector3(4.f)},
        {"add 0.1", Vector3(1.f), 0.1f, Vector3(1.1f)},
        {"divide by 2", Vector3(1.f), -2.f, Vector3(0.5f)},
        {"divide by 2 after doubling", Vector3(2.f), -2.f, Vector3(1.f)},
        {"divide by 4", {1.f, 2.f, 4.f}, -4.f, {0.25f, 0.5f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored scale is set anew for each case, so results do not build up from one case to
        // the next.
        parts->bodyParts[1].bones[0].scale = c.stored;
        // Raised by hand, so only the stored scales move and the chest itself is not scaled. The
        // bone in the event selects the entry: the neck shares the torso structure and must stay
        // at 1.
        scale->OnScale.Raise(&chest->transform(), BodyPart::Torso, c.value);
        ExpectNear(parts->bodyParts[1].bones[0].scale, c.after);
        ExpectNear(parts->bodyParts[1].bones[1].scale, Vector3(1.f));  // the neck was not scaled
        ExpectNear(parts->bodyParts[0].bones[0].scale, Vector3(1.f));
    }
}

// A "divide by 2" gate shrinks the chest of a level that starts without its torso; the torso gate
// later grows the chest back to half its size, never to a negative scale.
TEST_F(PartsAddTest, ATorsoAddedAfterADivisionGrowsToTheDividedScale) {
    // The scale morph keeps its own list of bones for a part. The chest is in both lists, which is
    // what makes its stored scale follow the gate.
    ScaleStructure torso;
    torso.part = BodyPart::Torso;
    torso.bones = {&chest->transform()};
    scale->bodyParts = {torso};
    scale->Multiply(BodyPart::Torso, -2.f);
    // Lets the scale tween finish before the torso is taken away, so the two do not work on the
    // chest at the same time.
    Run(0.5f);
    ExpectNear(parts->bodyParts[1].bones[0].scale, Vector3(0.5f));
    BodySetupData setup;
    setup.missingParts = {BodyPart::Torso};
    // Setup shrinks the chest to its absent scale but leaves the stored 0.5 alone, and that is
    // where the torso gate grows it back to.
    parts->InitializeSetup(&setup);
    parts->DoMorph(BodyPart::Torso, SexType::Woman);
    Run(0.5f);
    ExpectNear(chest->transform().localScale(), Vector3(0.5f));
}

// The rival's builder never sets a level up (InitializeSetup is the heroine's), yet her head is
// found and fitted all the same, on a hair change and while a part gate grows her torso.
TEST_F(PartsAddTest, AnEntityThatWasNeverSetUpFitsItsOwnHead) {
    spine->transform().SetLocalScale(Vector3(2.f));
    parts->KeepHead(false);
    ExpectNear(head->transform().localScale(), Vector3(0.5f));
    // The head was fitted to a spine scale of 2, so 0.25 can only come from a new fit during the
    // torso morph. After a quarter of a second the morph is still under way, which shows that the
    // fit does not wait for its end.
    spine->transform().SetLocalScale(Vector3(4.f));
    parts->DoMorph(BodyPart::Torso, SexType::Woman);
    Run(0.25f);
    ExpectNear(head->transform().localScale(), Vector3(0.25f));
    // Without any head structure there is nothing to fit, and nothing breaks.
    parts->bodyParts.erase(parts->bodyParts.begin());
    parts->KeepHead(true);
    parts->DoMorph(BodyPart::Head, SexType::Woman);
    Run(0.5f);
    ExpectNear(head->transform().localScale(), Vector3(0.25f));
}

TEST_F(PartsAddTest, NewHairRefitsTheHeadWithATween) {
    parts->InitializeSetup(nullptr);
    provider->Initialize(parts, nullptr);
    // Scaled after setup, so the head still has its old size when the hair changes and the refit
    // has something to correct.
    spine->transform().SetLocalScale(Vector3(2.f));
    Change(Cat::Hair, Outfit::Office);
    // Right after the change no time has passed, so a head already at 0.5 here would mean a jump
    // instead of a tween.
    ExpectNear(head->transform().localScale(), Vector3(1.f));
    Run(0.5f);
    ExpectNear(head->transform().localScale(), Vector3(0.5f));
}

// --- the shipped outfits ---

class ShippedClothesTest : public ::testing::Test {
protected:
    // Uses the shipped assets instead of the temporary content. The world is a member and so
    // already exists here, ready for Instantiate, which takes no world as an argument.
    ShippedClothesTest() {
        Resources::SetRoot(STYLESPRINT_ASSETS);
        engine::RegisterEngineModule();
        RegisterGameModule();
        RegisterClothesComponents();
    }
    // Clears the root so that the next fixture does not load from the shipped assets by accident.
    ~ShippedClothesTest() override { Resources::SetRoot(""); }
    engine::World world;
};

TEST_F(ShippedClothesTest, OutfitsAndTheirModelsLoadWithoutProblems) {
    for (const char* outfit : {"Barbie", "Summer", "Vampire"}) {
        const std::string set = std::string("Gameplay/Runner/Outfits/") + outfit;
        // Validate returns its problems as text. Comparing with an empty list instead of checking
        // a flag makes a failure print them.
        EXPECT_EQ(Resources::Validate<EntityOutfitSet>(set), std::vector<std::string>{}) << set;
        for (const std::string& path : Resources::List(std::string("Templates/Clothes/") + outfit)) {
            EXPECT_EQ(Resources::Validate<engine::ObjectTemplate>(path), std::vector<std::string>{}) << path;
        }
    }
}

// Each outfit dresses the heroine and the rival: every piece lands on a bone of theirs, and the
// three outfits differ in what they show.
TEST_F(ShippedClothesTest, EachOutfitDressesBothCharactersOnTheirBones) {
    const auto* storage = Resources::Load<OutfitsStorage>("Gameplay/Runner/Outfits/_Outfits Storage");
    // Stops here if the storage is absent, as otherwise each character below would fail with a
    // less clear message.
    ASSERT_NE(storage, nullptr);
    std::map<Outfit, std::vector<std::string>> looks;
    for (const char* character : {"Templates/Characters/Heroine", "Templates/Characters/Rival"}) {
        for (Outfit outfit : {Outfit::Barbie, Outfit::Summer, Outfit::Vampire}) {
            GameObject* body = engine::Instantiate(character);
            ASSERT_NE(body, nullptr);
            Transform* bodyHips = body->transform().Find("Model/Hips");
            ASSERT_NE(bodyHips, nullptr);
            // Added to the bare character with only a storage and a root: no default pieces, no
            // legs and no morphs are set, and dressing has to work without them.
            auto* clothes = body->AddComponent<ClothProvider>();
            clothes->outfitsStorage.path = "Gameplay/Runner/Outfits/_Outfits Storage";
            clothes->root = bodyHips;
            clothes->ChangeFullOutfit(outfit);
            // A set with a costume (last among its pieces) replaces the top and bottom with it; the
            // goal sets of raced levels have none, so their whole look can be worn at once.
            std::vector<Cat> worn;
            for (const auto& w : clothes->CurrentClothes()) worn.push_back(w.first);
            // The order is part of the check. Under Vampire the costume has pushed out the top and
            // bottom, which leaves four entries where the other two outfits have five.
            const std::vector<Cat> expected =
                outfit == Outfit::Vampire
                    ? std::vector<Cat>{Cat::Hair, Cat::Shoes, Cat::Costume, Cat::HeadAccessory}
                    : std::vector<Cat>{Cat::Hair, Cat::Top, Cat::Bottom, Cat::Shoes, Cat::HeadAccessory};
            EXPECT_EQ(worn, expected) << static_cast<int>(outfit);
            std::vector<std::string> materials;
            for (engine::Renderer* r : clothes->WornClothRenderers()) {
                // Pieces sit on the body's bones; skinned cloths bend with them.
                if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(r)) {
                    // A null mesh would mean that the cloth cannot be skinned to its new bones, so
                    // the test stops before looking at them.
                    ASSERT_NE(skinned->SkinnedWorldMesh(), nullptr) << r->gameObject().name();
                    for (const auto& bone : skinned->bones) {
                        ASSERT_NE(bone.Get(), nullptr) << r->gameObject().name();
                        // The hips themselves are allowed too, since bones without a namesake can
                        // fall back to them.
                        EXPECT_TRUE(bone.Get() == bodyHips || bone->IsChildOf(bodyHips)) << r->gameObject().name();
                    }
                } else {
                    EXPECT_TRUE(r->transform().IsChildOf(bodyHips)) << r->gameObject().name();
                }
                // A piece still directly under a Skeleton object was never moved off its model's
                // own bones.
                EXPECT_NE(r->transform().parent()->gameObject().name(), "Skeleton");
                // One mesh per cloth, one material slot per colour of it.
                for (const auto& m : r->sharedMaterials()) {
                    ASSERT_NE(m, nullptr);
                    materials.push_back(m->name);
                }
            }
            // More material slots than clothes means that at least one cloth has several colours:
            // four worn clothes need five slots or more.
            EXPECT_GT(materials.size(), worn.size());
            // Stored by outfit alone, so the rival's run replaces the heroine's and the
            // comparisons at the end use the rival's materials.
            looks[outfit] = materials;
            engine::Destroy(body);
            // No frame runs in this test, so the destroyed body is flushed by hand before the next
            // character is created.
            world.FlushDestroyed();
        }
    }
    EXPECT_NE(looks[Outfit::Barbie], looks[Outfit::Summer]);
    EXPECT_NE(looks[Outfit::Summer], looks[Outfit::Vampire]);
}

}  // namespace
}  // namespace game::testing
