// The menu screens around the fight share a full-screen background picture
// and the colour key of their overlay picture.
#pragma once

#include <cstdint>
#include <memory>

#include "context/scene.h"
#include "platform/graphics.h"

class FrontEndScene : public Scene {
 public:
  using Scene::Scene;

  uint8_t overlayColourKey = 0;
  std::unique_ptr<Surface> backgroundPicture;
};
