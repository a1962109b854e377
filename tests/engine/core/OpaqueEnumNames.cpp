// Must not compile: the names of an enumeration are asked for where only its declaration is in view.
#include "engine/core/Enum.h"

enum class Hidden;

std::string_view NameOf(Hidden value) {
    return purrlark::EnumName(value);
}
