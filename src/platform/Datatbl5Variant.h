#pragma once
// CDatatblVariant: the value of one data-table cell, as the tables hand it over: empty, a
// number, a text or a picture. Reading never throws: the conversions report failure instead.
//
// To a number (the rule of an Automation variant converted to a double): a number is taken
// unchanged, a text is parsed as a number in the C locale (surrounding blanks allowed, the whole
// text must be the number, and it must be finite), an empty value gives 0; a picture, an
// invalid value (a cell that does not exist) and any other text are not numbers.
//
// A double that is not finite (the NaN a dialog keeps for a cell the user left blank) becomes an
// empty text: the cell shows blank, not "nan", and still reads as no number.

#include <QImage>
#include <QString>

#include <optional>
#include <variant>

class CDatatblVariant {
public:
    CDatatblVariant() = default; // empty
    CDatatblVariant(double dValue);
    CDatatblVariant(int nValue) : m_value(static_cast<double>(nValue)) {}
    CDatatblVariant(const QString& sText) : m_value(sText) {}
    CDatatblVariant(const char* pText) : m_value(QString::fromUtf8(pText)) {}
    CDatatblVariant(const QImage& picture) : m_value(picture) {}
    // The value of a cell that does not exist.
    static CDatatblVariant Invalid();

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsNumber() const { return std::holds_alternative<double>(m_value); }
    bool IsText() const { return std::holds_alternative<QString>(m_value); }
    bool IsPicture() const { return std::holds_alternative<QImage>(m_value); }
    bool IsInvalid() const { return std::holds_alternative<CInvalid>(m_value); }

    // The value as a double, or nothing when it does not convert (see above).
    std::optional<double> ToDouble() const;
    // The value as text: a number with up to 15 significant digits, "" for empty, invalid and
    // pictures.
    QString ToString() const;
    const QImage* Picture() const { return std::get_if<QImage>(&m_value); }

    bool operator==(const CDatatblVariant& other) const;

private:
    struct CInvalid {
        bool operator==(const CInvalid&) const = default;
    };
    std::variant<std::monostate, double, QString, QImage, CInvalid> m_value;
};
