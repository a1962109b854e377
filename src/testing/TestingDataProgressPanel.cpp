/*
 * Keeps one of three texts visible, switching when FirebaseSystem reports that a record was sent
 * or saved locally.
 */
#include "testing/TestingDataProgressPanel.h"

#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void TestingDataProgressPanel::Wake() {
    FirebaseSystem::OnTestingDataSent.Add(this, &TestingDataProgressPanel::ShowSuccess);
    FirebaseSystem::OnTestingDataSavedLocal.Add(this, &TestingDataProgressPanel::ShowSavedLocal);
}

// Compares addresses, so `shown` must be one of the three objects themselves.
void TestingDataProgressPanel::ShowOnly(const Object& shown) const {
    for (Object* text : {successText, savedLocalText, waitText}) {
        text->SetActive(text == &shown);
    }
}

} // namespace purrlark
