/*
 * Builds the lines of the result dialogs' text and spreadsheet exports and writes them to the
 * per-letter temporary file. FramedExport lays out the frame before the rows. The row and heading
 * helpers give the same content fixed-width for Text and tab-separated for Spreadsheet, switching
 * on CExportKind. WriteTemporaryFile encodes the lines through ExportBytes, hands the whole file
 * to WriteFileAtomically, and trims its failure message to the bare reason.
 */
#include "app/core/TemporaryExport.h"

#include "app/core/NumberText.h"
#include "app/core/file/AtomicFile.h"
#include "app/core/file/Cp1252.h"

#include <cassert>
#include <cstddef>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// WriteFileAtomically explains a failure as 'Cannot save "<path>": <what>.'; the export's own
// message names the path itself and wants <what> alone.
std::string ReasonOf(const std::string& sError, const fs::path& path) {
    const std::string sPrefix = "Cannot save \"" + path.string() + "\": ";
    // Strips only a message with exactly that prefix, a final period and something in between:
    // 'Cannot save "p": disk full.' for path p gives "disk full". Any other shape is passed
    // through whole.
    if (sError.size() > sPrefix.size() && sError.starts_with(sPrefix) && sError.ends_with('.')) {
        return sError.substr(sPrefix.size(), sError.size() - sPrefix.size() - 1);
    }
    return sError;
}

} // namespace

std::string TemporaryFileName(char cLetter, CExportKind eKind) {
    // The assert checks the range only in builds where asserts are enabled; otherwise any letter
    // still forms a name.
    assert(cLetter >= 'A' && cLetter <= 'K');
    return eKind == CExportKind::Text ? "TemporaryText" + std::string(1, cLetter) + ".txt"
                                      : "TemporaryExcel" + std::string(1, cLetter) + ".xls";
}

std::vector<std::string> FramedExport(const CExportFrame& frame, std::vector<std::string> rows) {
    std::vector<std::string> lines = frame.m_titleLines;
    lines.push_back(frame.m_sDoubleRule);
    lines.push_back(" ");
    lines.push_back(frame.m_sDashRule);
    lines.insert(lines.end(), frame.m_headingLines.begin(), frame.m_headingLines.end());
    lines.push_back(frame.m_sUnitsLine);
    lines.push_back(frame.m_sDashRule);
    // rows is taken by value, so its strings are moved rather than copied into the result.
    lines.insert(lines.end(), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    return lines;
}

std::string RuleOf(char c, int nCount) {
    return std::string(static_cast<std::size_t>(nCount), c);
}

std::string SpreadsheetDashRule(int nColumns) {
    std::string sRule;
    for (int i = 0; i < nColumns; ++i) {
        sRule += i == 0 ? "----------" : "\t----------";
    }
    return sRule;
}

std::string NumberedRowStart(int n, int nSpaces) {
    // With nSpaces 6, the number 1 gets six blanks and 12 gets five, so both end in the seventh
    // column.
    return RuleOf(' ', n <= 9 ? nSpaces : nSpaces - 1) + IntText(n);
}

std::string JoinFields(const std::vector<std::string>& fields, CExportKind eKind) {
    std::string sRow;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // A tab goes only between fields; text fields are expected to carry their own widths.
        if (k > 0 && eKind == CExportKind::Spreadsheet) {
            sRow += '\t';
        }
        sRow += fields[k];
    }
    return sRow;
}

std::string TabEndedFields(const std::vector<std::string>& fields, CExportKind eKind) {
    std::string sRow = JoinFields(fields, eKind);
    // An empty field list gives an empty row even in a spreadsheet, with no lone tab.
    if (eKind == CExportKind::Spreadsheet && !fields.empty()) {
        sRow += '\t';
    }
    return sRow;
}

std::string RowStart(int n, CExportKind eKind, int nSpaces) {
    return eKind == CExportKind::Text ? NumberedRowStart(n, nSpaces) : " " + IntText(n) + "\t";
}

std::string TitleLine(const std::string& sText, CExportKind eKind, const char* sTextIndent) {
    return (eKind == CExportKind::Text ? sTextIndent : "\t") + sText;
}

std::string TimeHeadings(CExportKind eKind) {
    std::string s;
    for (int k = 0; k < 10; ++k) {
        // In text, "t0" plus eight blanks is ten characters per heading; "t10" has three
        // characters, so two blanks follow it.
        s += eKind == CExportKind::Text ? "t" + IntText(k) + RuleOf(' ', 8) : "\tt" + IntText(k);
    }
    return s + (eKind == CExportKind::Text ? "t10  " : "\tt10");
}

std::string ExportBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& sLine : lines) {
        // Each line is converted on its own, and CR LF follows every line, the last included.
        bytes += Utf8ToCp1252(sLine);
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteTemporaryFile(const std::string& sDataFolder, char cLetter, CExportKind eKind,
                        const std::vector<std::string>& lines, fs::path& path,
                        std::string& sReason) {
    // path is set before any check, so the caller can name the file even when the write fails.
    path = fs::path(sDataFolder) / TemporaryFileName(cLetter, eKind);
    // Without a data folder the bare name would land wherever the program was started.
    if (sDataFolder.empty()) {
        sReason = "the per-user data folder could not be located";
        return false;
    }
    std::string sError;
    if (!WriteFileAtomically(path, ExportBytes(lines), sError)) {
        sReason = ReasonOf(sError, path);
        return false;
    }
    return true;
}
