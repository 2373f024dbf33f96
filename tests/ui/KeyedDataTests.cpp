// Keyed data assets: the first record with the key, none (with a warning) for an unknown key.
#include <string>

#include <gtest/gtest.h>

#include "ui/components/KeyedDataAsset.h"

using namespace game;

namespace {

struct Price : KeyedData<std::string> {
    int amount = 0;
};

TEST(KeyedDataAssetTest, FindsTheFirstRecordWithTheKey) {
    KeyedDataAsset<Price, std::string> prices;
    prices.name = "Prices";
    prices.data.resize(3);
    const char* keys[] = {"Hat", "Bag", "Hat"};
    for (int i = 0; i < 3; ++i) {
        prices.data[static_cast<size_t>(i)].key = keys[i];
        prices.data[static_cast<size_t>(i)].amount = 10 * (i + 1);
    }
    const Price* hat = prices.FindData("Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->amount, 10);
    ASSERT_NE(prices.FindData("Bag"), nullptr);
    EXPECT_EQ(prices.FindData("Bag")->amount, 20);
    EXPECT_EQ(prices.FindData("Shoe"), nullptr);
}

}  // namespace
