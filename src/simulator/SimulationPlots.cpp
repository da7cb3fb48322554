#include "simulator/SimulationPlots.h"

#include <fmt/format.h>
#include <gnuplot-iostream.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/services/Settings.h"

namespace SimulationPlots {

namespace {

// A file name as a gnuplot string: single quotes, each inner quote doubled.
std::string Quoted(const std::filesystem::path& file) {
    std::string quoted = "'";
    for (char c : file.string()) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// A chart's common look: white background, light grid, a title and axis labels. Lines are
// steps: between two sessions nothing changes until the next start-up.
void Begin(Gnuplot& gp, const std::filesystem::path& file, std::string_view title,
           std::string_view ylabel) {
    gp << "set terminal pngcairo size 1000,560 font 'DejaVu Sans,11' linewidth 1.5\n"
       << "set output " << Quoted(file) << "\n"
       << "set title '" << title << "' font ',14'\n"
       << "set xlabel 'calendar days'\nset ylabel '" << ylabel << "'\n"
       << "set grid xtics ytics mytics lc rgb '#dddddd' lt 1\n"
       << "set key top left box opaque\nset border 3\nset tics nomirror\n"
       << "set xrange [0:*]\n";
}

}  // namespace

bool Available() {
    const std::optional<std::string> path = platform::Settings::ProcessVariable("PATH");
    if (!path) return false;
    std::string_view rest(*path);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::filesystem::path dir(std::string(rest.substr(0, colon)));
        if (!dir.empty() && ::access((dir / "gnuplot").c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

void Draw(const SimulationResult& result, const HeightDataSO& heights,
          const std::filesystem::path& dir) {
    std::vector<std::tuple<double, double, double>> money;
    std::vector<std::tuple<double, double, double>> height;
    for (const TimelineRow& r : result.timeline) {
        // A log axis has no room for zero: a floor of one keeps the line unbroken.
        money.emplace_back(r.calendarDays, std::max(1.0f, r.money), std::max(1.0f, r.strength));
        height.emplace_back(r.calendarDays, std::max(0.1f, r.heightFt),
                            std::max(0.1f, r.highScoreFt));
    }
    {
        Gnuplot gp("gnuplot");
        Begin(gp, dir / "money-strength.png",
              fmt::format("Money and strength: {} player", result.player), "amount (log)");
        gp << "set logscale y\nset format y '%.0s%c'\n"
           << "plot '-' using 1:2 with steps lc rgb '#e0a100' lw 2 title 'money', "
           << "'-' using 1:3 with steps lc rgb '#2f66d0' title 'unsold strength'\n";
        gp.send1d(money);
        gp.send1d(money);
    }
    {
        Gnuplot gp("gnuplot");
        Begin(gp, dir / "height.png", fmt::format("Height: {} player", result.player),
              "height in feet (log)");
        gp << "set logscale y\nset format y '%.0s%c'\nset yrange [1:*]\n";
        // The height bands in alternating shades, each labelled with its start; the sky fade
        // in blue.
        const auto& bands = heights.height;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const double low = std::max(1.0f, bands[i].height);
            const double high = i + 1 < bands.size() ? bands[i + 1].height : 1e9;
            gp << fmt::format(
                "set object {} rect from graph 0, first {} to graph 1, first {} behind "
                "fc rgb '{}' fs solid 0.35 noborder\n",
                i + 1, low, high, i % 2 ? "#f3efe2" : "#e6edf5");
            gp << fmt::format(
                "set label {} '{:g} ft band' at graph 0.99, first {} right offset 0,0.6 tc rgb "
                "'#777777' font ',9'\n",
                i + 1, bands[i].height, low);
        }
        gp << fmt::format(
            "set object {} rect from graph 0, first {} to graph 1, first {} behind fc rgb "
            "'#9fd8ff' fs transparent pattern 4 noborder\n",
            bands.size() + 1, std::max(1.0f, result.skyFadeStartFt),
            std::max(1.0f, result.skyFadeEndFt));
        gp << fmt::format(
            "set label {} 'sky fade' at graph 0.01, first {} left tc rgb '#3a7ca5' font ',9'\n",
            bands.size() + 1, std::max(1.0f, result.skyFadeStartFt) * 1.15f);
        gp << "plot '-' using 1:3 with steps lc rgb '#c0392b' lw 2 title 'best height', "
           << "'-' using 1:2 with steps lc rgb '#7f8c8d' lw 0.7 title 'height now'\n";
        gp.send1d(height);
        gp.send1d(height);
    }
}

void DrawWeights(const std::vector<SimulationResult>& results, const std::filesystem::path& dir) {
    Gnuplot gp("gnuplot");
    Begin(gp, dir / "weights.png", "Weight in hand by player", "weight (ladder position)");
    gp << "set ytics 1\nset yrange [0.5:*]\nset key bottom right\n";
    std::string plot = "plot ";
    for (std::size_t i = 0; i < results.size(); ++i) {
        plot += fmt::format("{}'-' using 1:2 with steps lw 2 title '{}'", i ? ", " : "",
                            results[i].player);
    }
    gp << plot << "\n";
    for (const SimulationResult& result : results) {
        std::vector<std::pair<double, double>> points;
        for (const TimelineRow& r : result.timeline) {
            points.emplace_back(r.calendarDays, static_cast<double>(r.weight + 1));
        }
        gp.send1d(points);
    }
}

}  // namespace SimulationPlots
