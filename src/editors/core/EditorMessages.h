#pragma once
// The numbered messages of the soil boundary editors (NumberedMessage.h tells the shape).

#include "app/core/NumberedMessage.h"

enum class CEditorMessage {
    // A mouse addition to a boundary that already holds its capacity (int: 100 on an embankment
    // layer, 114 on a foundation soil): the point is not added.
    BoundaryFull,
};

CCheckMessage NumberedMessage(CEditorMessage eName,
                              std::initializer_list<CMessageValue> values = {});
