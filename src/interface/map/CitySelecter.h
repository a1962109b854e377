#pragma once

#include "data/types/City.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

// TODO: only the interface so far.
class CitySelecter : public Singleton<CitySelecter> {
public:
    City CurrentCity() const { return City::Village; }

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark
