#include "simulator/SimulationPlots.h"

#include <fmt/format.h>
#include <gnuplot-iostream.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Settings.h"
#include "simulator/GameNotation.h"

namespace SimulationPlots {

namespace {

// gnuplot reads a script given as a file through a buffer, but its standard input a byte at a
// time, which made reading a chart's points most of its run.
constexpr const char* kGnuplot = "gnuplot /dev/stdin";

// A text as a gnuplot string in single quotes.
std::string Text(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// Points as a '-' plot reads them, a row a line, then its "e" line. Each value is written in the
// fewest digits that read back as the same double, so gnuplot draws the very points the long
// form gave it, from two thirds of the text and at a fraction of the cost of writing it. Made
// once for every line that plots the same rows.
template <std::size_t Columns>
std::string Points(const std::vector<std::array<double, Columns>>& rows) {
    fmt::memory_buffer text;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < Columns; ++c) {
            fmt::format_to(std::back_inserter(text), "{}{}", c ? " " : "", row[c]);
        }
        text.push_back('\n');
    }
    text.append(std::string_view("e\n"));
    return fmt::to_string(text);
}

// A chart's common look: white background, light grid, a title and axis labels, the legend in
// a box wide enough for its longest entry. Lines are steps: between two sessions nothing
// changes until the next start-up.
void Begin(Gnuplot& gp, const std::filesystem::path& file, std::string_view title,
           std::string_view xlabel, std::string_view ylabel) {
    gp << "set terminal pngcairo size 1000,560 font 'DejaVu Sans,11' linewidth 1.5\n"
       << "set output " << Text(file.string()) << "\n"
       << "set title " << Text(title) << " font ',14'\n"
       << "set xlabel " << Text(xlabel) << "\nset ylabel " << Text(ylabel) << "\n"
       << "set grid xtics ytics mytics lc rgb '#dddddd' lt 1\n"
       << "set key top left box opaque width 2 height 0.5 spacing 1.2\n"
       << "set border 3\nset tics nomirror\nset xrange [0:*]\n";
}

// Tics at each power of ten up to the first at or above `top` on a log axis, labelled as the
// game writes amounts ("100", "1K", "10M"), with unlabelled minor tics between.
std::string LogTics(std::string_view axis, double top) {
    std::string tics = fmt::format("set {}tics (", axis);
    for (double tic = 1.0;; tic *= 10.0) {
        tics += fmt::format("{}{} {:.0f}", tic > 1.0 ? ", " : "",
                            Text(GameNotation::Amount(static_cast<float>(tic))), tic);
        if (tic >= top) break;
    }
    return tics + fmt::format(")\nset m{}tics 10\n", axis);
}

// A height chart's log axis with the height bands in alternating shades, each labelled with its
// start, and the sky fade in blue.
void HeightBands(Gnuplot& gp, const HeightDataSO& heights, const SimulationResult& result,
                 double topFeet) {
    gp << "set logscale y\nset yrange [1:*]\n" << LogTics("y", topFeet);
    const auto& bands = heights.height;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const double low = std::max(1.0f, bands[i].height);
        const double high = i + 1 < bands.size() ? bands[i + 1].height : 1e9;
        gp << fmt::format(
            "set object {} rect from graph 0, first {} to graph 1, first {} behind "
            "fc rgb '{}' fs solid 0.35 noborder\n",
            i + 1, low, high, i % 2 ? "#f3efe2" : "#e6edf5");
        gp << fmt::format(
            "set label {} '{} ft band' at graph 0.99, first {} right offset 0,0.6 tc rgb "
            "'#777777' font ',9'\n",
            i + 1, GameNotation::Amount(bands[i].height), low);
    }
    gp << fmt::format(
        "set object {} rect from graph 0, first {} to graph 1, first {} behind fc rgb "
        "'#9fd8ff' fs transparent pattern 4 noborder\n",
        bands.size() + 1, std::max(1.0f, result.skyFadeStartFt),
        std::max(1.0f, result.skyFadeEndFt));
    gp << fmt::format(
        "set label {} 'sky fade' at graph 0.01, first {} left tc rgb '#3a7ca5' font ',9'\n",
        bands.size() + 1, std::max(1.0f, result.skyFadeStartFt) * 1.15f);
}

// One line per run over calendar days, titled with the run's title.
void PlotRuns(Gnuplot& gp, const std::vector<ComparedRun>& runs,
              double (*value)(const TimelineRow&)) {
    std::string plot = "plot ";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        plot += fmt::format("{}'-' using 1:2 with steps lw 2 title {}", i ? ", " : "",
                            Text(runs[i].title));
    }
    gp << plot << "\n";
    for (const ComparedRun& run : runs) {
        std::vector<std::array<double, 2>> points;
        for (const TimelineRow& r : run.result->timeline) {
            points.push_back({r.calendarDays, value(r)});
        }
        gp << Points(points);
    }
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

void DrawMoneyStrength(const SimulationResult& result, const std::filesystem::path& dir) {
    std::vector<std::array<double, 3>> money;
    double topAmount = 1.0;
    for (const TimelineRow& r : result.timeline) {
        // A log axis has no room for zero: a floor of one keeps the line unbroken.
        money.push_back({r.calendarDays, std::max(1.0f, r.money), std::max(1.0f, r.strength)});
        topAmount = std::max({topAmount, double{r.money}, double{r.strength}});
    }
    Gnuplot gp(kGnuplot);
    Begin(gp, dir / "money-strength.png",
          fmt::format("Money and strength: {} player", result.player), "calendar days",
          "amount (log)");
    gp << "set logscale y\n"
       << LogTics("y", topAmount)
       << "plot '-' using 1:2 with steps lc rgb '#e0a100' lw 2 title 'money', "
       << "'-' using 1:3 with steps lc rgb '#2f66d0' title 'unsold strength'\n";
    const std::string points = Points(money);
    gp << points << points;
}

void DrawHeight(const SimulationResult& result, const HeightDataSO& heights,
                const std::filesystem::path& dir) {
    std::vector<std::array<double, 3>> height;
    double topFeet = 1.0;
    for (const TimelineRow& r : result.timeline) {
        height.push_back(
            {r.calendarDays, std::max(0.1f, r.heightFt), std::max(0.1f, r.highScoreFt)});
        topFeet = std::max(topFeet, double{r.highScoreFt});
    }
    Gnuplot gp(kGnuplot);
    Begin(gp, dir / "height.png", fmt::format("Height: {} player", result.player), "calendar days",
          "height in feet (log)");
    HeightBands(gp, heights, result, topFeet);
    gp << "plot '-' using 1:3 with steps lc rgb '#c0392b' lw 2 title 'best height', "
       << "'-' using 1:2 with steps lc rgb '#7f8c8d' lw 0.7 title 'height now'\n";
    const std::string points = Points(height);
    gp << points << points;
}

void DrawFirstSession(const SimulationResult& result, const std::filesystem::path& dir) {
    std::vector<std::array<double, 4>> rows;
    double topAmount = 1.0;
    double topFeet = 1.0;
    for (const TimelineRow& r : result.firstSession) {
        rows.push_back({r.playMinutes, std::max(1.0f, r.strength), std::max(1.0f, r.money),
                        std::max(1.0f, r.heightFt)});
        topAmount = std::max({topAmount, double{r.money}, double{r.strength}});
        topFeet = std::max(topFeet, double{r.heightFt});
    }
    Gnuplot gp(kGnuplot);
    Begin(gp, dir / "first-session.png", fmt::format("First session: {} player", result.player),
          "minutes of play", "strength and money (log)");
    gp << "set logscale y\nset logscale y2\nset yrange [1:*]\nset y2range [1:*]\n"
       << LogTics("y", topAmount) << LogTics("y2", topFeet)
       << "set y2label 'height in feet (log)'\nset border 11\n"
       << "set style textbox opaque noborder margins 1,1\n";
    // Each purchase is a dotted line across the chart, named at its foot; a name that would
    // run into the one before it starts higher up.
    const double minutes =
        result.firstSession.empty() ? 1.0 : result.firstSession.back().playMinutes;
    double lastMinute = -minutes;
    int tier = 0;
    for (std::size_t i = 0; i < result.firstPurchases.size(); ++i) {
        const FirstSessionPurchase& bought = result.firstPurchases[i];
        tier = bought.playMinutes - lastMinute < minutes / 50.0 ? (tier + 1) % 3 : 0;
        lastMinute = bought.playMinutes;
        gp << fmt::format(
            "set arrow {} from first {}, graph 0 to first {}, graph 1 nohead lc rgb '#bbbbbb' "
            "dt 3\nset label {} {} at first {}, graph {} rotate by 90 left offset -0.4,0 "
            "tc rgb '#555555' font ',8' boxed front\n",
            i + 1, bought.playMinutes, bought.playMinutes, i + 1, Text(bought.what),
            bought.playMinutes, 0.02 + 0.2 * tier);
    }
    gp << "plot '-' using 1:2 with steps lc rgb '#2f66d0' lw 2 title 'unsold strength', "
       << "'-' using 1:3 with steps lc rgb '#e0a100' lw 2 title 'money', "
       << "'-' using 1:4 axes x1y2 with steps lc rgb '#c0392b' title 'height (right axis)'\n";
    const std::string points = Points(rows);
    gp << points << points << points;
}

void DrawWeights(const std::vector<ComparedRun>& runs, std::string_view subject,
                 const WeightDataSO& weights, const std::filesystem::path& dir) {
    Gnuplot gp(kGnuplot);
    Begin(gp, dir / "weights.png", fmt::format("Weight in hand: {}", subject), "calendar days",
          "weight in hand");
    // The ladder's weights by name, up to the one after the heaviest any run reached.
    std::size_t top = 0;
    for (const ComparedRun& run : runs) {
        for (const TimelineRow& r : run.result->timeline) top = std::max(top, r.weight);
    }
    top = std::min(top + 1, weights.weight.size() - 1);
    std::string tics = "set ytics (";
    for (std::size_t i = 0; i <= top; ++i) {
        tics += fmt::format("{}{} {}", i ? ", " : "", Text(weights.weight[i].name), i + 1);
    }
    gp << tics << ") font ',9'\n"
       << fmt::format("set yrange [0.5:{}]\nset key bottom right\n", top + 1.5);
    PlotRuns(gp, runs, [](const TimelineRow& r) { return static_cast<double>(r.weight + 1); });
}

void DrawHeights(const std::vector<ComparedRun>& runs, std::string_view subject,
                 const HeightDataSO& heights, const std::filesystem::path& dir) {
    double topFeet = 1.0;
    for (const ComparedRun& run : runs) {
        for (const TimelineRow& r : run.result->timeline) {
            topFeet = std::max(topFeet, double{r.highScoreFt});
        }
    }
    Gnuplot gp(kGnuplot);
    Begin(gp, dir / "height.png", fmt::format("Best height: {}", subject), "calendar days",
          "height in feet (log)");
    HeightBands(gp, heights, *runs.front().result, topFeet);
    // A log axis has no room for zero: a floor of one keeps the line unbroken.
    PlotRuns(gp, runs, [](const TimelineRow& r) { return std::max(1.0, double{r.highScoreFt}); });
}

}  // namespace SimulationPlots
