// The pi-network window: designs the output stage of a tube transmitter with a single-section
// pi-network from ten inputs, leads the user through the design limits in a dialogue held inside
// the window (explanation, answer buttons, input boxes), shows 23 results, and collects result
// sets in a 21-cell memory that "Сохранить" writes to a text report.
#pragma once

#include "amplifiers/pi_network.h"
#include "amplifiers/pi_network_analysis.h"
#include "framework/CalculatorWindow.h"
#include "framework/result_memory.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace kelvra {

class ResponsePlotCommand;

class Pkontur : public CalculatorWindow {
    Q_OBJECT
public:
    // What the analysis of the built network adds to a stored set, each value rounded to 1 decimal.
    struct StoredAnalysis {
        double inputResistance_Ohm = 0;
        double inputReactance_Ohm = 0;
        std::array<double, 4> attenuation_dB{};              // harmonics 2 to 5
        std::array<std::optional<double>, 4> level_dBc{};    // none: the anode current lacks it
    };
    // The standard values of the network's parts in a series, as report lines: the heading (the
    // series, or why it has no values; empty: no series chosen) and each part's text and value.
    struct StandardParts {
        std::string heading;
        std::vector<std::pair<std::string, double>> values;
    };
    // One stored result set, each value rounded as the report shows it: the frequency to 2
    // decimals, the anode voltage to whole volts, the results as their fields show them.
    struct StoredSet {
        double frequency_MHz = 0;
        double anodeVoltage_V = 0;
        double peakCurrent_A = 0;
        double directCurrent_A = 0;
        double outputPower_W = 0;
        double inputPower_W = 0;
        double dissipatedPower_W = 0;
        double c1_pF = 0;
        double c2_pF = 0;
        double l1_uH = 0;
        std::optional<StoredAnalysis> analysis; // of the last finished design; none before one
        // With a series chosen in the АЧХ view: its standard values of the design's parts.
        StandardParts standardParts;
    };
    static constexpr int kCells = 21;
    using Memory = ResultMemory<StoredSet, kCells>;

    explicit Pkontur(QWidget* parent = nullptr);

    // The dialogue procedures.
    void info(const QString& text);
    void fitQuestion();
    void fals();
    void yesno();
    void triknopki();
    void trueyn();

    // Writes every stored set to reportpath and empties the memory once the file is written.
    void filewrite();
    // Stores the current result set ("Запомнить").
    void store();

    const Memory& memory() const { return memory_; }
    QJsonArray designAnswers() const override { return answers_; }
    // The report lines of one stored set, without the closing line of underscores: the ten lines
    // of the design, then those of the analysis where the set has one, then its standard values.
    static std::vector<std::string> linesOfSet(const StoredSet& set, const std::string& decimalSeparator);
    // What a set gains for the standard values of the network's parts in a series.
    static StandardParts standardPartsOf(const BuiltPiNetwork& network, ESeries series);

protected:
    Cycle cycle() override;

private:
    PiNetworkInputs readPiNetworkInputs() const;
    void showDesign(const PiNetworkDesign& design);
    void setChoicesApart();
    void askYesNo(const QString& text);
    void askAcknowledgement(const QString& text);
    void askThreeChoices(const QString& text);
    double askUntilAccepted(const QString& prompt, bool (*accepted)(double));
    void noteAnswer(PiNetworkOutcome outcome, int answer);
    double askNewFiltration();
    double askQReserve();
    void twoSectionMessage();
    std::optional<PiNetworkOutcome> continueDesign(PiNetworkOutcome outcome, int answer);
    void noteDesignState();

    // The dialogue area, which the design procedures work on throughout.
    QPlainTextEdit* Obyav = nullptr;
    int questionHeight_ = 0; // the area's height in the form, the least it is given
    QPushButton* yes = nullptr;
    QPushButton* dopol = nullptr;
    QPushButton* no = nullptr;

    PiNetworkDesigner designer_;
    PiNetworkInputs lastRead_{};       // the inputs of the last finished design
    QJsonArray answers_;               // the answers given during the last Start
    PiNetworkDesign lastDesign_{};     // the last finished design
    std::optional<PiNetworkAnalysis> lastAnalysis_; // of the network it shows
    ResponsePlotCommand* responsePlot_ = nullptr;   // "АЧХ" 
    double lastMinimumCheckC1_pF_ = 0; // C1 of its C1 check
    double checkedC1_pF_ = 0;          // C1 of the C1 check of the design under way
    Memory memory_;
};

} // namespace kelvra
