#pragma once

namespace purrlark {

class Object;

/// "TestingScene": the balancing tool. It can be the first scene of a run.
void BuildBalanceScene();

/// For the victory panel. It adds nothing unless the debug settings send test results.
void AddTestResultNotice(Object& parent);

} // namespace purrlark
