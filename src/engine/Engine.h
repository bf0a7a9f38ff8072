#pragma once

// What a scene needs of the engine. Files, sound and the network are included where they are used:
//   engine/io/Files.h, KeyValueStore.h, PropertyList.h, Zip.h     engine/audio/Audio.h     engine/net/Http.h
// and so are the rarer nodes:
//   engine/ui/ScrollView.h, EditBox.h, TextDialog.h
//   engine/scene/ParticleSystem.h, ClippingNode.h, Application.h
//   engine/render/Renderer.h, RenderTexture.h, Shader.h     engine/input/TouchDispatcher.h, Accelerometer.h
//
// Units: y is up, lengths are points (two pixels of art), angles are degrees clockwise, times are seconds.
// Everything runs on the main thread unless its header says otherwise.

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/render/SpriteFrames.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ToggleItem.h"
