/*
 * Checks assets whose resources are loaded on demand, and lists of such assets. A test asset
 * declares slots that tie a name to load info and a field; Load walks them, calls the loader
 * registered for the field's type and fills the field, and Unload empties it again. The fixture's
 * loaders record each requested path, so the tests can tell what was read, when and in which
 * order. The remaining tests cover turning asset paths into resource paths and looking up list
 * entries by name.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/util/ConfigAssetList.h"

using namespace Vorlaine::ConfigAssetSuite;

namespace {

struct Picture {
  std::string from;
};
struct Sound {
  std::string from;
};

// An asset with three slots: two kinds of resource, one slot left without info.
class Look : public ConfigAssetExtended {
 public:
  OnDemand<Picture> Icon;
  OnDemand<Sound> Jingle;
  OnDemand<Picture> Banner;

  std::optional<LoadOnDemandInfo> m_IconInfo = LoadOnDemandInfo{"guid-1", "Ships/Icon"};
  std::optional<LoadOnDemandInfo> m_JingleInfo = LoadOnDemandInfo{"guid-2", "Sounds/Jingle"};
  // Left without a value on purpose: a slot with no info is passed over by Load, so Banner stays
  // empty and no path is recorded for it.
  std::optional<LoadOnDemandInfo> m_BannerInfo;

 private:
  // The order of these calls is the order in which Load reads resources, and the names are those
  // that Load and Unload accept.
  void DeclareOnDemandSlots(Slots& slots) override {
    slots.Add({"Icon"}, m_IconInfo, Icon);
    slots.Add({"Jingle"}, m_JingleInfo, Jingle);
    slots.Add({"Banner"}, m_BannerInfo, Banner);
  }
};

class ConfigAssets : public testing::Test {
 protected:
  // Loaders are registered per resource type, not per asset, and these capture the fixture. They
  // must be set again for each test so that paths land in the current fixture's loads.
  void SetUp() override {
    ConfigAssetExtended::SetResourceLoader<Picture>([this](const std::string& path) {
      loads.push_back(path);
      // A null result is how a loader reports that nothing exists at the path.
      return path == "missing" ? nullptr : std::make_shared<const Picture>(Picture{path});
    });
    ConfigAssetExtended::SetResourceLoader<Sound>([this](const std::string& path) {
      loads.push_back(path);
      return std::make_shared<const Sound>(Sound{path});
    });
  }
  std::vector<std::string> loads;
};

TEST_F(ConfigAssets, LoadFillsEverySlotWithInfoInDeclarationOrder) {
  Look look;
  look.Load();
  EXPECT_EQ(loads, (std::vector<std::string>{"Ships/Icon", "Sounds/Jingle"}));
  ASSERT_TRUE(look.Icon.Asset);
  EXPECT_EQ(look.Icon.Asset->from, "Ships/Icon");
  EXPECT_EQ(look.Jingle.Asset->from, "Sounds/Jingle");
  EXPECT_TRUE(look.Banner.IsEmpty());

  look.Unload("Icon");
  EXPECT_TRUE(look.Icon.IsEmpty());
  EXPECT_FALSE(look.Jingle.IsEmpty());
  look.Unload();
  EXPECT_TRUE(look.Jingle.IsEmpty());
}

TEST_F(ConfigAssets, LoadByNameTouchesOnlyThatSlotAndAsyncGivesARequest) {
  Look look;
  // Passing true selects the deferred form: the slot holds a Request instead of an Asset, so it is
  // no longer empty although nothing has been read.
  look.Load("Jingle", true);
  EXPECT_TRUE(look.Icon.IsEmpty());
  EXPECT_FALSE(look.Jingle.Asset);
  ASSERT_TRUE(look.Jingle.Request);
  EXPECT_TRUE(loads.empty());  // read when first asked for
  EXPECT_EQ(look.Jingle.Request->Asset()->from, "Sounds/Jingle");
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(ConfigAssets, AMissingResourceIsLoggedAndLeavesTheFieldEmpty) {
  Engine::Log::Capture log;
  Look look;
  // The path is changed on this instance before loading, so the log line has to combine the
  // changed path with the slot's name.
  look.m_IconInfo->ResourcePath = "missing";
  look.Load("Icon");
  EXPECT_TRUE(look.Icon.IsEmpty());
  EXPECT_TRUE(log.Contains("[ConfigAsset] no resource at missing for Icon"));
}

TEST(AssetToResourcePath, KeepsThePartInsideTheResourceFolder) {
  // The cut falls after the first Resources folder, so a second one stays in the result. Only an
  // extension on the last segment is dropped, which keeps the dot in a.b. A path with no such
  // folder comes back unchanged, extension included.
  const std::pair<const char*, const char*> cases[] = {
      {"Assets/Data/Resources/Ships/Drifter.asset", "Ships/Drifter"},
      {"Assets/Data/Ships/Drifter.asset", "Assets/Data/Ships/Drifter.asset"},
      {"Resources/a.b/c.png", "a.b/c"},
      {"Assets/Resources/Sub/Resources/x.txt", "Sub/Resources/x"},
      {"Assets.old/Resources/NoExtension", "NoExtension"},
  };
  for (auto [path, resource] : cases) EXPECT_EQ(ConfigAssetExtended::AssetToResourcePath(path), resource) << path;
}

class Named : public ConfigAssetExtended {};

class NamedList : public ConfigAssetList<Named> {
 public:
  // Sorts a copy, so the stored list keeps its order and its empty entries. Nulls have to go
  // before the sort because the comparison dereferences both sides.
  std::vector<std::shared_ptr<Named>> GetOrderedObjectList() const override {
    std::vector<std::shared_ptr<Named>> ordered = m_ObjectList;
    std::erase(ordered, nullptr);
    std::sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) { return a->FileName < b->FileName; });
    return ordered;
  }
};

TEST(ConfigAssetList, FindsTheFirstEntryOfANameSkippingEmptyOnes) {
  auto make = [](std::string name) {
    auto n = std::make_shared<Named>();
    n->FileName = std::move(name);
    return n;
  };
  NamedList list;
  auto first = make("Vanilla");
  list.m_ObjectList = {nullptr, make("Mole"), first, make("Vanilla")};
  // Compares pointers, not names, since two entries are called Vanilla and the earlier one must
  // win. The leading null has to be stepped over to reach it.
  EXPECT_EQ(list.GetObjectByName("Vanilla"), first);
  EXPECT_EQ(list.GetObjectByName("Legend"), nullptr);
  EXPECT_EQ(list.ObjectList().size(), 4u);
  EXPECT_EQ(list.GetOrderedObjectList().front()->FileName, "Mole");
}

}  // namespace
