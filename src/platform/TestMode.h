#pragma once
// The test mode of the platform layer. A test harness switches it on once, before its first
// test: from then on every modal is answered by the scripts queued with CModalRunner::Expect,
// and Services() holds recording doubles, so no test waits for a person, opens a browser or
// writes the user's settings. The program itself never enters it, whatever display it runs on.

void EnterTestMode();
bool InTestMode();
