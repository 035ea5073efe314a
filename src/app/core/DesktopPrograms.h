#pragma once
// Outside programs and documents the shell hands work to: the desktop's calculator and the PVD
// manual.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Calculators tried in this order.
inline constexpr std::string_view kCalculators[] = {"gnome-calculator", "kcalc", "galculator",
                                                    "xcalc"};
inline constexpr const char* kPvdManualFile = "PVD-KPRB Report.pdf";

// The absolute path of the first calculator found in the absolute folders of sSearchPath (a
// PATH-style list separated by ':'); isExecutable says whether a path is a program.
std::optional<std::filesystem::path>
FindCalculator(std::string_view sSearchPath,
               const std::function<bool(const std::filesystem::path&)>& isExecutable);

// The PVD manual: in the program's installed share folder first, then in the start-up folder.
std::optional<std::filesystem::path> LocatePvdManual(const std::filesystem::path& shareDir,
                                                     const std::filesystem::path& startDir);
