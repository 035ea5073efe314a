#pragma once
// Where the staged-construction dialog takes the stresses of its stages from: the stress engine
// on the project, unless another source has been put in its place (tests inject their loads).

#include "settlement/core/StressSource.h"

const CStressSource& StageStressSource();
// Puts pSource in place (nullptr: the engine again) and returns the source it replaced, nullptr
// for the engine.
const CStressSource* SetStageStressSource(const CStressSource* pSource);
