#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "features/tutorial/GlobalEventType.h"

/// What a scene does so that the tutorial can point at its controls and hear of them.
namespace purrlark {

class Button;
class Object;

/// The tutorial's window takes the object's rectangle. Returns the object.
Object& MarkForTutorial(Object& object, std::string id);

/// These place a GlobalEventSender.
void Sends(Button& button, GlobalEventType event);
void Sends(Object& object, Event<>& trigger, GlobalEventType event);

} // namespace purrlark
