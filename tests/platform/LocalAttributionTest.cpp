/*
 * Checks that the local attribution sink both keeps events and ad revenue in memory and writes
 * them as JSON lines, one per call and in call order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Attribution.h"

TEST(LocalAttribution, KeepsEventsAndRevenueAndWritesJsonLines) {
  const auto file = std::filesystem::temp_directory_path() / "cg-attribution-test" / "attribution.jsonl";
  // Leftovers of an aborted run must not come before the two lines read below.
  std::filesystem::remove_all(file.parent_path());
  platform::LocalAttribution a({file});
  a.SendEvent("af_purchase", {{"af_quantity", "1"}, {"af_content_id", "gem_pack_1"}});
  a.LogAdRevenue({"Local Network", platform::MediationNetwork::ApplovinMax, "USD", 0.0025 / 1000000},
                 {{"placement", "FreeCoin"}});
  ASSERT_EQ(a.EventsNamed("af_purchase").size(), 1u);
  ASSERT_EQ(a.adRevenues().size(), 1u);
  // 0.0025 / 1000000 is 2.5e-9, which the JSON line below spells 2.5e-09.
  EXPECT_DOUBLE_EQ(a.adRevenues()[0].record.eventRevenue, 2.5e-9);
  std::ifstream in(file);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // Keys come out sorted: af_content_id precedes af_quantity, although the call passes them the
  // other way round.
  EXPECT_EQ(first, R"({"event":"af_purchase","values":{"af_content_id":"gem_pack_1","af_quantity":"1"}})");
  EXPECT_EQ(second,
            R"({"ad_revenue":{"monetization_network":"Local Network","mediation_network":"applovinmax",)"
            R"("currency":"USD","revenue":2.5e-09},"values":{"placement":"FreeCoin"}})");
  std::filesystem::remove_all(file.parent_path());
}
