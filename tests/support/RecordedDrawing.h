#pragma once
// Reading back what a drawing recorded: the records of one operation and the texts drawn.

#include "platform/DCTypes.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// The records of one operation, in drawing order.
inline std::vector<CDCRecord> Ops(const std::vector<CDCRecord>& records, CDCOp eOp) {
    std::vector<CDCRecord> found;
    std::copy_if(records.begin(), records.end(), std::back_inserter(found),
                 [eOp](const CDCRecord& r) { return r.m_eOp == eOp; });
    return found;
}
inline std::vector<CDCRecord> Ops(const CDCRecorder& recorder, CDCOp eOp) {
    return Ops(recorder.m_records, eOp);
}

// The texts drawn, in drawing order.
inline std::vector<std::string> TextsOf(const std::vector<CDCRecord>& records) {
    std::vector<std::string> texts;
    for (const CDCRecord& r : Ops(records, CDCOp::TextOut))
        texts.push_back(r.m_sText.toStdString());
    return texts;
}
inline std::vector<std::string> TextsOf(const CDCRecorder& recorder) {
    return TextsOf(recorder.m_records);
}

// Whether sText was drawn as one text.
inline bool HasText(const std::vector<CDCRecord>& records, const QString& sText) {
    return std::any_of(records.begin(), records.end(), [&sText](const CDCRecord& r) {
        return r.m_eOp == CDCOp::TextOut && r.m_sText == sText;
    });
}
inline bool HasText(const CDCRecorder& recorder, const QString& sText) {
    return HasText(recorder.m_records, sText);
}
