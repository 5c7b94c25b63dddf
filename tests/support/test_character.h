// A character class built in code for tests. Every virtual operation logs its
// call (with the action at that moment) and then runs the body a test gave it,
// or a small default: the reference command reader over the shared motions,
// the base ground control and a minimal action machine (frame timing, walk
// and jump speeds, landing). It appends the fields every class appends and
// clears them the way every class must.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "character/character_base.h"

class TestCharacter : public CharacterBase {
 public:
  enum class Op {
    SequenceRestart,
    DrawOverlay,
    CommandRead,
    GroundControl,
    ActionSelect,
    CpuThink,
    ActionRun,
    ObjectUpdate,
    ActionPre,
    ObjectRemove,
    DataLoad,
    FightReset,
  };
  struct Call {
    Op op;
    uint16_t action;   // the action when the call was made
    int16_t argument;  // ObjectRemove's index, else 0
  };

  static constexpr const char* kDataName = "testchr";
  static constexpr uint16_t kPictureMax = 3;

  TestCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
                int8_t side, const char* dataName = kDataName);
  ~TestCharacter() override;

  // The class's own fields, in the order every class declares them.
  int32_t actionVarA = 0;
  int32_t actionVarB = 0;
  int32_t actionVarC = 0;
  int32_t ownMeter = 0;  // a class scalar kept until FightReset
  int32_t objectVarA[kSubObjectCount] = {};
  int32_t objectVarB[kSubObjectCount] = {};
  int32_t objectVarC[kSubObjectCount] = {};

  void SequenceRestart() override;
  void DrawOverlay() override;
  void CommandRead() override;
  void GroundControl() override;
  void ActionSelect() override;
  void CpuThink() override;
  void ActionRun() override;
  void ObjectUpdate() override;
  void ActionPre() override;
  void ObjectRemove(int16_t index) override;
  void DataLoad() override;
  void FightReset() override;

  // The reference reader: the shared motions in the usual scan order.
  void StandardCommandRead();
  // The default action machine.
  void StandardActionRun();

  // Bodies that replace the defaults.
  std::function<void(TestCharacter&)> onCommandRead;
  std::function<void(TestCharacter&)> onGroundControl;
  std::function<void(TestCharacter&)> onActionSelect;
  std::function<void(TestCharacter&)> onCpuThink;
  std::function<void(TestCharacter&)> onActionRun;
  std::function<void(TestCharacter&)> onObjectUpdate;
  std::function<void(TestCharacter&)> onActionPre;
  std::function<void(TestCharacter&)> onDrawOverlay;
  // Runs in the destructor.
  std::function<void()> onDestroy;

  std::vector<Call> calls;
  std::vector<Op> Ops() const;
  int Count(Op op) const;
  void ClearCalls() { calls.clear(); }
  static const char* OpName(Op op);

 private:
  void Log(Op op, int16_t argument = 0) { calls.push_back(Call{op, action, argument}); }
};
