#pragma once
// The ten information-box flags of the project ("SHOW" or "NOSHOW") and the rules by which the
// notices read and write them. A notice is shown only while its flag is exactly "SHOW"; any
// other content, whatever its case, keeps it away.

#include <string>

class CVeldoApp;

inline constexpr const char* kInfoShow = "SHOW";
inline constexpr const char* kInfoNoShow = "NOSHOW";

bool ShouldShowNotice(const std::string& sFlag);

// The notices whose box only ever turns them off: a ticked box writes "NOSHOW", an unticked
// box leaves the flag as it was.
void ApplyTurnOffBox(std::string& sFlag, int bDoNotShowAgain);

// The notices whose box shows the setting: it starts ticked when the flag is "NOSHOW", and the
// flag is written back from it ("NOSHOW" ticked, "SHOW" unticked).
int DoNotShowBoxFromFlag(const std::string& sFlag);
std::string FlagFromDoNotShowBox(int bDoNotShowAgain);

// The Setting menu's "&Turn on all info boxes" and "Turn &Off all info boxes": all ten flags.
void TurnOnAllInfoBoxes(CVeldoApp& app);
void TurnOffAllInfoBoxes(CVeldoApp& app);
