/*
 * Implements the cell value's conversions: only finite numbers are stored, texts are parsed
 * strictly into doubles, and numbers are printed back in short form.
 */
#include "platform/Datatbl5Variant.h"

#include <charconv>
#include <cmath>

CDatatblVariant::CDatatblVariant(double dValue) {
    if (std::isfinite(dValue))
        m_value = dValue;
    else
        m_value = QString();
}

CDatatblVariant CDatatblVariant::Invalid() {
    CDatatblVariant value;
    value.m_value = CInvalid{};
    return value;
}

std::optional<double> CDatatblVariant::ToDouble() const {
    if (IsEmpty()) {
        return 0.0;
    }
    if (const double* pNumber = std::get_if<double>(&m_value)) {
        return *pNumber;
    }
    if (const QString* pText = std::get_if<QString>(&m_value)) {
        // Blanks are trimmed and the text is parsed as bytes, so " +2.5 " reads 2.5 whatever the
        // locale; an all-blank text is no number.
        const QByteArray bytes = pText->trimmed().toUtf8();
        if (bytes.isEmpty()) {
            return std::nullopt;
        }
        const char* pBegin = bytes.constData();
        const char* pEnd = pBegin + bytes.size();
        if (*pBegin == '+') {
            ++pBegin; // from_chars takes no plus sign
        }
        double dValue = 0.0;
        const auto [pStop, error] = std::from_chars(pBegin, pEnd, dValue);
        // "2x" stops early at x and "1e999" is out of range, so both are refused.
        if (error != std::errc() || pStop != pEnd || !std::isfinite(dValue)) {
            return std::nullopt;
        }
        return dValue;
    }
    return std::nullopt;
}

QString CDatatblVariant::ToString() const {
    if (const double* pNumber = std::get_if<double>(&m_value)) {
        // With 15 digits, 0.1 prints as "0.1", not as its full binary expansion.
        return QString::number(*pNumber, 'g', 15);
    }
    if (const QString* pText = std::get_if<QString>(&m_value)) {
        return *pText;
    }
    return {};
}

bool CDatatblVariant::operator==(const CDatatblVariant& other) const {
    // Equal only with the same kind and value; a stored double is never NaN, so a number always
    // equals itself.
    return m_value == other.m_value;
}
