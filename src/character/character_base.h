// The abstract class of every playable character.
#pragma once

class CharacterBase {
 public:
  CharacterBase() = default;
  // Characters are deleted through the base pointer and classes own tables
  // of their own, so the destructor is virtual.
  virtual ~CharacterBase() = default;
  CharacterBase(const CharacterBase&) = delete;
  CharacterBase& operator=(const CharacterBase&) = delete;
};
