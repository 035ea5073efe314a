#pragma once
// The numbered messages with which the time-rate engine, the drain calculators and the
// strength-gain input refuse what they cannot compute. Layer, sub-layer and time numbers are
// 1-based as the user sees them (time numbers 0 to 10); values are written with the C locale.

#include "app/core/InputChecks.h"

// A consolidating lowest layer has no bottom (Error No.2003).
CCheckMessage LowestLayerConsolidatesMessage();
// Cv of a consolidating layer not above 0 (Error No.1900).
CCheckMessage LayerCvMessage(int nLayer);
// Cv of a sub-layer of the inhomogeneous layer not above 0 (Error No.1900).
CCheckMessage SubLayerCvMessage(int nSubLayer);
// Cv at tabulated time nTime not above 0 when Cv varies with time (Error No.2901).
CCheckMessage CvAtTimeMessage(int nTime);
// ch of a layer with drains below 0 (Error No.1900).
CCheckMessage ChMessage(int nLayer);
// The assessed period is not above 0 days (Error No.2004).
CCheckMessage DaysMessage();
// The time step of a layer has no finite positive length (Error No.2005).
CCheckMessage TimeStepMessage(int nLayer);
// A layer whose time step is shorter than 0.0001 day keeps one step per interval, so its degree
// dReached (%) cannot grow to the target dTarget (%) (Error No.2006).
CCheckMessage TargetUnreachableMessage(int nLayer, double dReached, double dTarget);
// The period would pass 1,000,000 days before the target dTarget (%) is reached (Error No.2007).
CCheckMessage PeriodLimitMessage(double dTarget);

// Drains: dw was never computed or is not above 0 (Error No.1305).
CCheckMessage DrainDiameterMessage();
// Drains: D below 0.15 m (Error No.1301); nUnits 0 words the limit in m, else in ft.
CCheckMessage InfluenceDiameterMessage(int nUnits);
// Drains: D over dw not above 0 (Error No.1303).
CCheckMessage DiameterRatioMessage();
// Drains: ln(D/dw) not above 3/4 (Error No.1302), with the value of ln(D/dw).
CCheckMessage SpacingFactorMessage(double dLnDOverDw);
// Drains: a, b or the typed dw not above 0 (Error No.1211).
CCheckMessage DrainDimensionsMessage();
// Drains: ds over dw not above 0, so ln(ds/dw) has no value (Warning No.1313).
CCheckMessage SmearDataMessage();
// Drains: the discharge capacity qw or the permeability kh cannot give a drain resistance
// (Error No.1302).
CCheckMessage DischargeCapacityMessage();
// Drains: F(n) + Fs + Fr' not a finite value above 0 (Error No.1302), with its value.
CCheckMessage TotalDrainFactorMessage(double dTotal);

// Strength gain: a negative S or m in consolidating layer nLayer (Error No.1329).
CCheckMessage ShearInputMessage(int nLayer);
