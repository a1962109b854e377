#pragma once

namespace purrlark {

/// Creates the singletons that last for the whole run, unless they exist. The first scene begins with this call.
void AddPersistentServices();

} // namespace purrlark
