// The characters run through the battle's per-tick order: the order of the
// steps, and fights that replay to the same state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "character/character_base.h"
#include "datakit/data_folder.h"
#include "platform/input.h"
#include "support/fight_rig.h"

namespace {

using Op = TestCharacter::Op;

class TickDriverTest : public ::testing::Test, public FightRig {
 protected:
  void SetUp() override {
    CharacterData::Small().Write(dir.path());
    datakit::DataFolderMake(dir.path(), "system\\testchr");
    datakit::DataFolderMake(dir.path(), "replay");
    context->gameMode = GameMode::Versus;
  }

  void Fighters() {
    Make(0).DataLoad();
    Make(1).DataLoad();
  }

  // A long scripted fight of walks, crouches and jumps from a fixed generator.
  static std::vector<TickInput> Script(int ticks, uint32_t seed) {
    const uint8_t moves[] = {0,
                             kInputLeft,
                             kInputRight,
                             kInputDown,
                             kInputUp,
                             kInputUp | kInputRight,
                             kInputUp | kInputLeft,
                             kInputDown | kInputA,
                             kInputRight | kInputB,
                             0};
    std::vector<TickInput> script;
    uint32_t state = seed;
    auto next = [&state] {
      state = state * 1103515245u + 12345u;
      return (state >> 16) & 0x7FFF;
    };
    while (static_cast<int>(script.size()) < ticks) {
      const uint8_t a = moves[next() % std::size(moves)];
      const uint8_t b = moves[next() % std::size(moves)];
      const uint32_t hold = 1 + next() % 40;
      for (uint32_t i = 0; i < hold; ++i) script.push_back(TickInput{a, b});
    }
    script.resize(static_cast<size_t>(ticks));
    return script;
  }

  using Hashes = std::vector<std::pair<uint64_t, uint64_t>>;
  Hashes Fight(const std::vector<TickInput>& script) {
    Fighters();
    TickDriver driver(slots, input);
    Hashes hashes;
    for (const TickInput& in : script) {
      driver.Tick(in);
      hashes.emplace_back(StateHash(*slots[0]), StateHash(*slots[1]));
    }
    return hashes;
  }
};

TEST_F(TickDriverTest, StepsRunInTheBattlesOrderPlayerOneFirst) {
  Fighters();
  std::vector<std::string> log;
  for (int side = 0; side < 2; ++side) {
    TestCharacter& c = Character(side);
    const std::string who = side == 0 ? "1 " : "2 ";
    c.onCommandRead = [&log, who](TestCharacter&) { log.push_back(who + "CommandRead"); };
    c.onGroundControl = [&log, who](TestCharacter&) { log.push_back(who + "GroundControl"); };
    c.onActionSelect = [&log, who](TestCharacter&) { log.push_back(who + "ActionSelect"); };
    c.onActionPre = [&log, who](TestCharacter&) { log.push_back(who + "ActionPre"); };
    c.onActionRun = [&log, who](TestCharacter&) { log.push_back(who + "ActionRun"); };
    c.onObjectUpdate = [&log, who](TestCharacter&) { log.push_back(who + "ObjectUpdate"); };
  }
  TickDriver driver(slots, input);
  driver.roundCall = [&log] { log.push_back("RoundCall"); };
  driver.hitResolve = [&log] { log.push_back("HitResolve"); };
  driver.bodyPush = [&log] { log.push_back("BodyPush"); };
  driver.afterTick = [&log] { log.push_back("Sounds and judge"); };
  driver.Tick({});
  EXPECT_EQ(log, (std::vector<std::string>{"1 CommandRead", "2 CommandRead", "RoundCall", "1 GroundControl",
                                           "1 ActionSelect", "2 GroundControl", "2 ActionSelect", "1 ActionPre",
                                           "2 ActionPre", "1 ActionRun", "2 ActionRun", "1 ObjectUpdate",
                                           "2 ObjectUpdate", "HitResolve", "BodyPush", "Sounds and judge"}));

  // With one player, player 2 only stands in as the opponent.
  log.clear();
  driver.players = 1;
  Character(1).ClearCalls();
  driver.Tick({});
  EXPECT_TRUE(Character(1).calls.empty());
  EXPECT_EQ(log.front(), "1 CommandRead");
  EXPECT_EQ(log.size(), 10u);
}

TEST_F(TickDriverTest, WalkingApartAndIntoTheWall) {
  Fighters();
  TickDriver driver(slots, input);
  // Both walk back: once they are more than 280 apart each counts as being at
  // its wall and stops.
  driver.Hold(kInputLeft, 200, kInputRight);
  EXPECT_EQ(slots[0]->action, kActionWalkBack);
  EXPECT_EQ(slots[0]->x, 178.5);
  EXPECT_EQ(slots[1]->x, 460);
  // Player 2 follows while player 1 backs into the left wall and stays there.
  driver.Hold(kInputLeft, 150, kInputLeft);
  EXPECT_EQ(slots[0]->x, 20);
  EXPECT_EQ(slots[1]->x, 160);
  EXPECT_EQ(slots[1]->action, kActionWalkForward);
  // Forward from the wall.
  driver.Hold(kInputRight, 10);
  EXPECT_EQ(slots[0]->x, 40);
  EXPECT_EQ(slots[1]->x, 160);
  // A jump leaves the ground and lands.
  driver.Hold(0, 5);
  driver.Tick({kInputUp, 0});
  driver.Hold(0, 3);
  EXPECT_LT(slots[0]->y, 0);
  driver.Hold(0, 60);
  EXPECT_EQ(slots[0]->y, 0);
  EXPECT_EQ(slots[0]->action, kActionStand);
}

TEST_F(TickDriverTest, TheSameInputGivesTheSameFight) {
  const std::vector<TickInput> script = Script(900, 7);
  const Hashes first = Fight(script);
  const Hashes second = Fight(script);
  EXPECT_EQ(first, second);
  // The fight went somewhere: positions and actions changed along the way.
  size_t changes = 0;
  for (size_t t = 1; t < first.size(); ++t) changes += first[t] != first[t - 1];
  EXPECT_GT(changes, 800u);

  // One byte changed at tick 450: the same up to there, different after.
  std::vector<TickInput> changed = script;
  changed[450].player1 = static_cast<uint8_t>(changed[450].player1 ^ kInputUp);
  const Hashes third = Fight(changed);
  for (size_t t = 0; t < 450; ++t) ASSERT_EQ(third[t], first[t]) << t;
  EXPECT_NE(third[450], first[450]);
}

TEST_F(TickDriverTest, ARecordedFightPlaysBackToTheSameStates) {
  const std::vector<TickInput> script = Script(600, 11);
  context->replayMode = ReplayMode::Record;
  ASSERT_EQ(context->replayFile.OpenWrite("replay\\fight.rep"), 1);
  const Hashes recorded = Fight(script);
  context->replayFile.Close();
  EXPECT_EQ(dir.Read("replay/fight.rep").size(), 600u * 2 * 2);

  context->replayMode = ReplayMode::Play;
  ASSERT_EQ(context->replayFile.OpenRead("replay\\fight.rep"), 2400u);
  // The keys now say something else entirely; the replay decides.
  const Hashes played = Fight(Script(600, 12));
  EXPECT_EQ(played, recorded);
  EXPECT_EQ(context->replayFile.endFlag, 0);
}

}  // namespace
