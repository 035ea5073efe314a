#pragma once
// The text and spreadsheet exports of the result dialogs.
//
// Each exporting dialog owns one letter, A to K, and writes "TemporaryText" + letter + ".txt"
// (fixed-width columns) or "TemporaryExcel" + letter + ".xls" (the same lines with tabs between
// the cells; plain text that a spreadsheet opens) in the per-user data folder. Every export of a
// letter replaces its previous file of the same kind whole, so pressing a button twice gives the
// same file; a file that cannot be written is left as it was.
//
// A writer of a letter builds its lines here in UTF-8, without line ends, from the frame below
// and the helpers for rows; the file holds them in Windows-1252 (the "²" of "lb/ft ²" is byte
// 0xB2), each ended by CR LF. Numbers come from app/core/NumberText.h, which writes them as
// printf does in the C locale whatever the process locale is.

#include <filesystem>
#include <string>
#include <vector>

enum class CExportKind {
    Text,        // button 1004 "Print / Save  as Text"
    Spreadsheet, // button 1005 "Export to Excel"
};

// "TemporaryTextF.txt", "TemporaryExcelF.xls".
std::string TemporaryFileName(char cLetter, CExportKind eKind);

// The parts of an exported table before its rows, which every letter lays out in this order:
// title lines, a double rule, a spacer line " ", a dash rule, the heading lines, the units line
// and the dash rule again.
struct CExportFrame {
    std::vector<std::string> m_titleLines;
    std::string m_sDoubleRule;
    std::string m_sDashRule;
    std::vector<std::string> m_headingLines;
    std::string m_sUnitsLine;
};

// The frame followed by the rows.
std::vector<std::string> FramedExport(const CExportFrame& frame, std::vector<std::string> rows);

// nCount copies of c: the rules of the text files ("  " + 70 '=', 118 '-', ...).
std::string RuleOf(char c, int nCount);
// The dash rule of a spreadsheet file: nColumns groups "----------" joined by tabs.
std::string SpreadsheetDashRule(int nColumns);
// The start of a text row numbered n whose numbers end in one column: nSpaces blanks before a
// number up to 9, one fewer before a number from 10 on (most letters use 6).
std::string NumberedRowStart(int n, int nSpaces);

// The start of a row numbered n: NumberedRowStart(n, nSpaces) in a text file, a blank, the
// number and a tab in a spreadsheet.
std::string RowStart(int n, CExportKind eKind, int nSpaces = 6);
// A title line: sText after sTextIndent in a text file, after a tab in a spreadsheet.
std::string TitleLine(const std::string& sText, CExportKind eKind,
                      const char* sTextIndent = "    ");
// The headings of the tabulated times: "t0", "t1" ... "t10" in columns ten wide, ended by two
// blanks, in a text file; each after a tab in a spreadsheet.
std::string TimeHeadings(CExportKind eKind);

// The value fields of a row: side by side in a text file, tab-separated in a spreadsheet (no tab
// after the last).
std::string JoinFields(const std::vector<std::string>& fields, CExportKind eKind);
// The same, except that in a spreadsheet every field is followed by a tab, the last one too.
std::string TabEndedFields(const std::vector<std::string>& fields, CExportKind eKind);

// The bytes of a file of these lines: Windows-1252, every line ended by CR LF.
std::string ExportBytes(const std::vector<std::string>& lines);

// Writes the lines into the letter's file of that kind in sDataFolder, replacing it whole.
// path receives the file's path. On failure the file is untouched and sReason says why, to be
// shown after "could not be written: ".
bool WriteTemporaryFile(const std::string& sDataFolder, char cLetter, CExportKind eKind,
                        const std::vector<std::string>& lines, std::filesystem::path& path,
                        std::string& sReason);
