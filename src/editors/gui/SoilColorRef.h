#pragma once
// The drawing colour of a soil colour code (black for a code that is no colour).

#include "app/core/VeldoApp.h"
#include "platform/Colors.h"

inline COLORREF SoilColorRef(int nCode) {
    return RGB(CVeldoApp::SoilColorComponent(1, nCode), CVeldoApp::SoilColorComponent(2, nCode),
               CVeldoApp::SoilColorComponent(3, nCode));
}
