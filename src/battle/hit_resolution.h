// Every contact of a tick between the two characters and their sub-objects:
// clashes between sub-objects, sub-objects striking each other, sub-objects
// striking a body, bodies striking sub-objects, and body attacks.
//
// The battle runs HitResolve once per tick, after both characters' action
// and sub-object steps and only while a round is being fought; the other
// entry points are the single tests it is made of.
#pragma once

#include <cstdint>

#include "battle/hit_boxes.h"
#include "character/character_base.h"

class GameContext;

// The whole resolution of one tick, in its fixed order: clashes, sub-object
// against sub-object, player 2's sub-objects against player 1 (and player 1's
// body against them), player 1's sub-objects against player 2 (and player
// 2's body against them), then player 1's body attack on player 2 and player
// 2's on player 1. The body tests read the frames as they were when the call
// began; the sub-object tests read the sub-objects as they are.
void HitResolve(GameContext& context, CharacterBase& player1, CharacterBase& player2);

// Player 1's sub-object i against player 2's sub-object j: the lower rank is
// destroyed (both on equal ranks), and each uses up a hit of the other
// unless that one is of rank 1.
void ObjectClash(CharacterBase& player1, CharacterBase& player2, int i, int j);

// What A's current attack frame does to D this tick: nothing, a guard point,
// a just guard, a block, a guard, an armoured absorption or a hit. Its
// outcome is in A.hitResult.
void BodyAttackResolve(GameContext& context, CharacterBase& attacker, CharacterBase& defender,
                       const FrameSnapshot& attackerSnapshot, const FrameSnapshot& defenderSnapshot);

// The same chain for the owner's sub-object s striking the defender's body;
// the results of the strike go to s, the combo and gauges to the owner.
void ObjectAttackResolve(GameContext& context, CharacterBase& owner, CharacterBase& defender, int s,
                         const FrameSnapshot& defenderSnapshot);

// A's sub-object a striking B's sub-object b. The struck one is marked; a
// frame that passes hits on lets its owner B be hurt (B's live frame).
void ObjectVsObjectAttack(GameContext& context, CharacterBase& ownerA, CharacterBase& ownerB, int a, int b);

// A's body attack striking B's sub-object b; a pass-through hurts B as its
// snapshot frame stands.
void BodyVsObjectAttack(GameContext& context, CharacterBase& attacker, CharacterBase& ownerB,
                        const FrameSnapshot& attackerSnapshot, const FrameSnapshot& ownerSnapshot, int b);
