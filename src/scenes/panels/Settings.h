/*
 * Declares two panel builders that take a canvas and return an object.
 */
#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

Object& AddSettingsPanel(Object& canvas);
Object& AddRatePanel(Object& canvas);

} // namespace purrlark
