#include "support/class_battle.h"

#include "characters/class_profiles.h"
#include "characters/class_registry.h"
#include "datakit/data_folder.h"
#include "host/headless.h"
#include "support/class_rig.h"
#include "support/placeholder_set.h"

uint64_t ClassBattleTest::FightHash(CharacterBase& c) {
  const int16_t life = c.trainingLife;
  if (c.trainingHeat == 0) c.trainingLife = 0;
  const uint64_t hash = StateHash(c);
  c.trainingLife = life;
  return hash;
}

void ClassBattleTest::SetUp() {
  BattleTest::SetUp();
  PlaceholderBattleCopy(dir.path());
  for (const ClassProfile* profile : kClassProfiles) {
    datakit::DataFolderMake(dir.path(), std::string("system\\") + profile->dataName);
    PlaceholderWrite(*profile, dir.path());
  }
  ContextMake();
  ctx->SystemPicturesLoad();
  ctx->drawEveryFrame = 0;
  host::headless::MessageBoxesClear();
}

void ClassBattleTest::TearDown() {
  for (const auto& box : host::headless::MessageBoxes()) ADD_FAILURE() << "message box: " << box.caption << " " << box.text;
  BattleTest::TearDown();
}

void ClassBattleTest::ClassFighters(const ClassProfile& first, const ClassProfile& second, int level) {
  const ClassProfile* profiles[2] = {&first, &second};
  for (int side = 0; side < 2; ++side) {
    delete slots[side];
    slots[side] = nullptr;
    for (const BuiltClass& built : BuiltClasses()) {
      if (built.profile == profiles[side]) {
        slots[side] = built.make(&slots[1 - side], ctx.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
      }
    }
    ASSERT_NE(slots[side], nullptr) << profiles[side]->dataName << " is not built";
    slots[side]->rosterIndex = profiles[side]->rosterIndices[0];
    slots[side]->cpuControlled = level != 0 ? 1 : 0;
    slots[side]->cpuLevel = static_cast<float>(level);
  }
  for (CharacterBase* c : slots) c->DataLoad();
}

void ClassBattleTest::MirrorScene(const ClassProfile& profile, int level) {
  for (int side = 0; side < 2; ++side) ctx->cpuControlled[side] = level != 0 ? 1 : 0;
  ClassFighters(profile, profile, level);
  SceneMake();
}

SceneId ClassBattleTest::FrameHeld(const Hold& player1, const Hold& player2, bool draw) {
  host::headless::KeysClear();
  InputKeysSet(input, 0, HoldInputByte(player1, slots[0]->facing));
  InputKeysSet(input, 1, HoldInputByte(player2, slots[1]->facing));
  ctx->frameParity = draw ? 1 : 0;
  return scene->Update();
}

void ClassBattleTest::UntilFightStarts() {
  for (int i = 0; i < 400 && !Fighting(); ++i) FrameHeld({}, {}, i % 16 == 0);
  ASSERT_TRUE(Fighting());
}

void ClassBattleTest::NextRoundAfterKnockOut() {
  slots[1]->life = 0;
  const int won = slots[0]->roundsWon;
  int frames = 0;
  for (; frames < 1500 && slots[0]->roundsWon == won; ++frames) FrameHeld();
  ASSERT_EQ(slots[0]->roundsWon, won + 1);
  for (; frames < 3000 && !(Fighting() && slots[1]->life == 9999); ++frames) FrameHeld();
  ASSERT_TRUE(Fighting());
}

bool ClassBattleTest::Settled() {
  for (CharacterBase* c : slots) {
    if (c->action != kActionStand || c->y != 0 || c->hitStop != 0 || c->freezeOpponent != 0) return false;
    bool live = false;
    c->ForEachLiveObject([&](int) { live = true; });
    if (live) return false;
  }
  return true;
}

void ClassBattleTest::ExpectInside(int frame, double rightmost) {
  for (CharacterBase* c : slots) {
    ASSERT_LT(c->frame, c->FrameCount(c->action)) << "action " << c->action << " at frame " << frame;
    // The body push of a tick in hit-stop may leave a character a few
    // pixels past a wall until its next step; it stays on the stage.
    ASSERT_GE(c->x, 0) << "action " << c->action;
    ASSERT_LE(c->x, rightmost) << "action " << c->action;
  }
}

std::set<int> ClassBattleTest::CodesGiven(int frames) {
  std::set<int> given;
  for (int f = 0; f < frames; ++f) {
    if (FrameHeld() != kSceneBattle) break;
    ExpectInside(f);
    if (HasFatalFailure()) break;
    for (CharacterBase* c : slots) given.insert(c->command);
  }
  return given;
}

std::vector<MoveCase> CommonMoveCases(const char* forwardAirDash) {
  // Player 1 stands at x 200 facing right, player 2 ahead of it. A jump
  // takes a few frames to leave the ground, so air moves wait after the 8.
  return {
      // The run and its stop; the hop back; the air jump and the air dashes,
      // toward the opponent well off the ground.
      {"5 6 5 6", {163, 178}},
      {"5 4 5 4", {164}},
      {"8 5*8 5 8", {14}},
      {"8 5*8 5 9", {15}},
      {"8 5*8 5 7", {16}},
      {forwardAirDash, {165}},
      {"8 5*8 4 5 4", {166}},
      // The heat release once a hit has connected, on the ground and in the
      // air.
      {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
      {"8 5*5 a 2 5 2 c", {207, 171}, 40, 0, 1000, 9999, "8"},
      // The normals; B picks 201 close by and 202 further off.
      {"a", {200}},
      {"b", {201}, 50},
      {"b", {202}},
      {"c", {203}},
      {"2a", {204}},
      {"2b", {205}},
      {"2c", {206}},
      {"8 5*6 a", {207}},
      {"8 5*6 b", {208}},
      {"8 5*6 c", {209}},
      // The run attacks, once the double tap has left the reader's window:
      // while the tap is still read the dash row, tried first, keeps the run.
      {"5 6 5 6 6*17 a", {163, 230}},
      {"5 6 5 6 6*17 b", {163, 231}},
      {"5 6 5 6 6*17 c", {163, 232}},
      {"5 6 5 6 6*17 2a", {163, 233}},
      {"5 6 5 6 6*17 2b", {163, 234}},
      {"5 6 5 6 6*17 2c", {163, 235}},
      // The throws: close to a standing opponent, and in the air beside an
      // opponent that jumped first; each holds and throws.
      {"6c", {220, 221}, 20},
      {"5*3 8 5*5 6c", {248, 249}, 30, 0, 0, 9999, "8"},
  };
}

std::vector<MoveCase> GorwenFrameMoveCases(const std::vector<uint16_t>& airThrow, uint16_t airMiss,
                                           std::initializer_list<MoveCase> normals,
                                           std::initializer_list<MoveCase> own) {
  std::vector<MoveCase> cases = {
      // The run and its brake, the back step, the air dashes and the air
      // jump.
      {"5 6 5 6", {163, 178}},
      {"5 4 5 4", {164}},
      {"8 5*22 6 5 6", {165}},
      {"8 5*22 4 5 4", {166}},
      {"8 5*22 5 8", {14}},
      // The heat release once a hit has connected, on the ground and in the
      // air.
      {"a 2 5 2 c", {200, 167}, 40, 0, 1000},
      {"8 5*21 a 2 5 2 c", {207, 171}, 30, 0, 1000, 9999, "8"},
      // The normals; B picks 201 close by and 202 further off.
      {"a", {200}},
      {"b", {201}, 50},
      {"b", {202}},
      {"c", {203}},
      {"2a", {204}},
      {"2b", {205}},
      {"2c", {206}},
      {"8 5*22 a", {207}},
      {"8 5*22 b", {208}},
      {"8 5*22 c", {209}},
  };
  cases.insert(cases.end(), normals);
  const std::vector<MoveCase> rest = {
      // The throws: close to a standing opponent; in the air beside an
      // airborne one, and a miss that goes on as an air move.
      {"6c", {220, 221}, 20},
      {"5*4 8 5*22 6c", airThrow, 30, 0, 0, 9999, "8"},
      {"8 5*22 6c", {airThrow[0], airMiss}, 90, 0, 0, 9999, "8"},
      // The strikes out of the run, once the double tap has left the
      // reader's window (while it is in it, each tick calls the run again).
      {"5 6 5 6 5*12 a", {163, 230}},
      {"5 6 5 6 5*12 b", {163, 231}},
      {"5 6 5 6 5*12 c", {163, 232}},
      {"5 6 5 6 5*12 2a", {163, 233}},
      {"5 6 5 6 5*12 2b", {163, 234}},
      {"5 6 5 6 5*12 2c", {163, 235}},
  };
  cases.insert(cases.end(), rest.begin(), rest.end());
  cases.insert(cases.end(), own);
  return cases;
}

void ClassBattleTest::MovePrepare(const MoveCase& c, const MoveRun& run, size_t index) {
  if (run.unsettled) run.unsettled(index);
  if (run.putBack) {
    for (CharacterBase* b : slots) {
      b->action = kActionStand;
      b->SequenceRestart();
      b->y = 0;
      b->ax = b->ay = 0;
      b->hitStop = b->freezeOpponent = b->invulnTimer = b->noGuardTimer = b->noKoTimer = 0;
      b->hitsLeft = 0;
      b->groundDashes = b->airDashes = b->airActions = 0;
      b->ObjectRingClear();
      b->objectNext = b->objectOldest = 0;
    }
  } else {
    auto settled = [&] { return run.settled ? run.settled() : Settled(); };
    for (int i = 0; i < run.settleFrames && !settled(); ++i) FrameHeld();
    ASSERT_TRUE(settled()) << "player 1 in " << slots[0]->action << ", player 2 in " << slots[1]->action;
  }
  for (int side = 0; side < 2; ++side) {
    CharacterBase& b = *slots[side];
    b.x = side == 0 ? c.x : c.x + c.gap;
    b.vx = b.vy = 0;
    b.life = 9999;
    b.power = 0;
    b.heat = 0;
    b.maxMode = 0;
    b.InputHistoryClear();
    b.InputBufferClear();
    b.FacingUpdate();
  }
  slots[0]->power = c.power;
  slots[0]->heat = c.heat;
  slots[0]->life = c.life;
  if (run.prepared) run.prepared(index);
  FrameHeld();
  ASSERT_TRUE(Fighting());
}

std::vector<uint16_t> ClassBattleTest::MovesPlayed(const MoveCase& c, const MoveRun& run, size_t index) {
  const std::vector<Hold> p1 = ScriptParse(c.p1);
  const std::vector<Hold> p2 = ScriptParse(c.p2);
  std::vector<uint16_t> moves;
  uint16_t last = slots[0]->action;
  const size_t frames = std::max(p1.size(), p2.size()) + static_cast<size_t>(run.framesAfter);
  for (size_t f = 0; f < frames; ++f) {
    const Hold h1 = f < p1.size() ? p1[f] : Hold{};
    const Hold h2 = f < p2.size() ? p2[f] : Hold{};
    EXPECT_EQ(FrameHeld(h1, h2, f % static_cast<size_t>(run.drawEvery) == 0), kSceneBattle);
    ExpectInside(static_cast<int>(f), run.rightmost);
    const uint16_t now = slots[0]->action;
    if (now != last && run.isMove(now)) moves.push_back(now);
    last = now;
    if (run.frame) run.frame(index);
  }
  return moves;
}

void ClassBattleTest::ExpectReached(const std::set<uint16_t>& reached, const std::set<uint16_t>& wanted) {
  for (uint16_t id : wanted) EXPECT_TRUE(reached.count(id)) << id;
}

std::string ClassBattleTest::Ids(const std::vector<uint16_t>& ids) {
  std::string s;
  for (uint16_t a : ids) s += std::to_string(a) + " ";
  return s;
}
