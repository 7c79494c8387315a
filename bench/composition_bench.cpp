// A re-total of ten filled rows with its report, and loading the materials from a settings file
// with N = 25 (26 entries) and N = 32767 (the largest N a 16-bit loop bound allows).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "composition/composition.h"
#include "platform/platform.h"

namespace {

using namespace quorvel;

// Registers ten rows before the timed loop starts, so the measurement covers only the re-total and
// the report it returns.
void BM_ReTotalTenRows(benchmark::State& state) {
    MaterialTable materials =
        LoadMaterials(ProfileFileFromBytes("[DENSITY]\r\nN=1\r\nDEN(0)=FC250 ねずみ鋳鉄 7.3\r\n"
                                           "DEN(1)=FCD450 球状黒鉛鋳鉄 7.1\r\n"));
    DensityChoice choice;
    choice.selected = 1;
    UnitTable table;
    const Date today{2024, 2, 29};
    for (int r = 0; r < kUnitRows; ++r) {
        ResultPanel panel;
        panel.Label0 = "15.0";
        // Gives the rows different texts: row 0 holds "50.7" and "0.30", row 9 holds "167.7" and
        // "0.39".
        panel.Label1 = std::to_string(50 + 13 * r) + ".7";
        panel.Label2 = "130";
        panel.Label3 = "0." + std::to_string(30 + r);
        panel.Label4 = "直方体";
        panel.Label5 = "100×50×10";
        panel.lblN = std::to_string(r + 1);
        UpdateUnitTable(r, panel, choice, materials, table, today);
    }
    // Index 10 is kReTotal, which weighs the rows already in the table, so a default panel is
    // enough.
    const ResultPanel panel;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UpdateUnitTable(10, panel, choice, materials, table, today));
    }
}
BENCHMARK(BM_ReTotalTenRows);

// A settings file with N = last and every entry present, written to a temporary folder.
std::string WriteSettings(int last) {
    std::string bytes = "[DENSITY]\r\nN=" + std::to_string(last) + "\r\n";
    // N is the last index, not the count, hence `<=`: N = 25 writes DEN(0) to DEN(25), 26 entries.
    for (int i = 0; i <= last; ++i) {
        // The remainder keeps the number at three digits (410 to 449), and each entry ends in
        // "7.8", the three characters its density text is taken from.
        bytes += "DEN(" + std::to_string(i) + ")=SC" + std::to_string(410 + i % 40) +
                 " 炭素鋼鋳鋼品      7.8\r\n";
    }
    // The process id and N keep concurrent runs and the two cases from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() /
        ("quorvel-bench-" + std::to_string(getpid()) + "-" + std::to_string(last) + ".ini");
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

void BM_LoadMaterials(benchmark::State& state) {
    const int last = static_cast<int>(state.range(0));
    const std::string path = WriteSettings(last);
    for (auto _ : state) {
        // The file is read anew in each iteration, so the time includes reading and parsing as
        // well as building the table.
        const MaterialTable table = LoadMaterials(LoadProfileFile(path));
        if (table.entries.size() != static_cast<std::size_t>(last + 1)) {
            state.SkipWithError("the materials were not all read");
            // Leaves the loop but not the function, so the temporary file is still removed.
            break;
        }
        benchmark::DoNotOptimize(table);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadMaterials)->Arg(25)->Arg(32767)->ArgName("N")->Unit(benchmark::kMicrosecond);

}  // namespace
