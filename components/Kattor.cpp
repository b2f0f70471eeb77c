#include "components/Kattor.h"

#include "components/toroid.h"
#include "framework/Modul1.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

namespace kelvra {
namespace {

struct OptionLabels {
    const char* detalt;
    const char* detalt1;
    const char* otvett;
};

// The three labels that name the first input, the second input and the result, per option.
constexpr std::array<OptionLabels, 3> kOptionLabels{{
    {"Индуктивность, мкГ", "Проницаемость", "Число витков катушки"},
    {"Число витков", "Проницаемость", "Индуктивность, мкГ"},
    {"Индуктивность при 5 витках, мкГ", "-------------", "Проницаемость"},
}};

// The area below the menu bar: the window's outer 5970 x 3345 twips less its borders, caption and menu bar.
constexpr int kClientWidth = 5850;
constexpr int kClientHeight = 3120;
constexpr int kFieldX = 4920;
constexpr int kLabelX = 2760;

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QLineEdit* field(QWidget* parent, const QString& name, int left, int top, bool locked = false) {
    QLineEdit* edit = locked ? CalculatorWindow::makeResultField(parent, name)
                             : CalculatorWindow::makeInputField(parent, name);
    edit->setAlignment(Qt::AlignCenter);
    place(edit, left, top, 735, 285);
    return edit;
}

// Labels may need two lines in larger system fonts, so they get the height of two rows and are
// centred on their field.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int right) {
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(name);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(caption, left, top - 120, right - left - 60, 525);
    return caption;
}

} // namespace

Kattor::Kattor(QWidget* parent) : CalculatorWindow(parent) {
    setObjectName(QStringLiteral("Kattor"));
    buildControls();
    // The title sets the width where the system font is wider than the one the layout was drawn for.
    auto* title = findChild<QLabel*>(QStringLiteral("Label1"));
    const int width = std::max(twips(kClientWidth), title->sizeHint().width() + 2 * twips(120));
    title->setGeometry(twips(120), twips(90), width - 2 * twips(120), twips(330));
    auto* rule = findChild<QFrame*>(QStringLiteral("Line1"));
    rule->setGeometry(twips(120), twips(2490), width - 2 * twips(120), twips(60));
    fixClientSize(width, twips(kClientHeight));
}

void Kattor::buildControls() {
    auto* body = new QWidget(this);
    setCentralWidget(body);

    makeTitle(body, QStringLiteral("Label1"),
              QStringLiteral("Расчет параметров катушек на тороидальном сердечнике"), QColor(159, 60, 0));

    auto* frame = new QGroupBox(QStringLiteral("Расчет"), body);
    frame->setObjectName(QStringLiteral("Frame1"));
    place(frame, 360, 480, 2175, 1335);
    const std::array<QString, 3> optionTexts{QStringLiteral("Число витков"), QStringLiteral("Индуктивность"),
                                             QStringLiteral("Проницаемость")};
    std::array<QRadioButton*, 3> options{};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] = new QRadioButton(optionTexts[i], frame);
        options[i]->setObjectName(QStringLiteral("Opt%1").arg(i + 1));
        place(options[i], 120, 300 + static_cast<int>(i) * 330, 1935, 300);
    }
    Opt1 = options[0];
    Opt2 = options[1];
    Opt3 = options[2];
    Opt1->setChecked(true);

    const OptionLabels& initial = kOptionLabels[0];
    detal = field(body, QStringLiteral("detal"), kFieldX, 480);
    detalt = label(body, QStringLiteral("detalt"), QString::fromUtf8(initial.detalt), kLabelX, 480, kFieldX);
    detal1 = field(body, QStringLiteral("detal1"), kFieldX, 960);
    detalt1 = label(body, QStringLiteral("detalt1"), QString::fromUtf8(initial.detalt1), kLabelX, 960, kFieldX);
    nardim = field(body, QStringLiteral("nardim"), kFieldX, 1440);
    label(body, QStringLiteral("Label5"), QStringLiteral("Наружный диаметр, мм."), kLabelX, 1440, kFieldX);
    vnudim = field(body, QStringLiteral("vnudim"), kFieldX, 1920);
    label(body, QStringLiteral("Label6"), QStringLiteral("Внутренний диаметр, мм."), kLabelX, 1920, kFieldX);
    vytor = field(body, QStringLiteral("vytor"), 1800, 1920);
    label(body, QStringLiteral("Label7"), QStringLiteral("Высота тора, мм."), 360, 1920, 1800);

    makeRule(body, QStringLiteral("Line1"));

    Command1 = new QPushButton(QStringLiteral("Старт"), body);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 360, 2640, 1455, 375);
    connect(Command1, &QPushButton::clicked, this, [this] {
        vytor->setFocus();
        setStartFlag(1);
    });
    otvet = field(body, QStringLiteral("otvet"), kFieldX, 2640, true);
    otvett = label(body, QStringLiteral("otvett"), QString::fromUtf8(initial.otvett), kLabelX, 2640, kFieldX);

    // Tab and Enter follow the layout: options, the field column, the height, Start, the result.
    setTabOrder(Opt3, detal);
    setTabOrder(detal, detal1);
    setTabOrder(detal1, nardim);
    setTabOrder(nardim, vnudim);
    setTabOrder(vnudim, vytor);
    setTabOrder(vytor, Command1);
    setTabOrder(Command1, otvet);

    for (std::size_t i = 0; i < options.size(); ++i) {
        connect(options[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                optionChosen(i);
        });
    }
}

// A new option renames the inputs and the result; it keeps every value, so a number typed for the
// previous option is read under the new label.
void Kattor::optionChosen(std::size_t option) {
    const OptionLabels& labels = kOptionLabels[option];
    detalt->setText(QString::fromUtf8(labels.detalt));
    detalt1->setText(QString::fromUtf8(labels.detalt1));
    otvett->setText(QString::fromUtf8(labels.otvett));
    if (option == 2)
        detal1->clear();
    Modul1::clearsound();
}

Cycle Kattor::cycle() {
    for (;;) {
        co_await waitStart({1});
        calculate();
    }
}

QWidget* Kattor::firstField() const { return vytor; }

void Kattor::calculate() {
    if (!readPositiveField(detal, vhod))
        return;
    // With the permeability option the second field is read but neither checked nor used.
    if (Opt3->isChecked())
        mu = readField(detal1);
    else if (!readPositiveField(detal1, mu))
        return;
    if (!readPositiveField(nardim, dnar) || !readPositiveField(vnudim, dvnu) || !readPositiveField(vytor, htor))
        return;

    const ToroidCore core{dnar, dvnu, htor};
    ToroidAnswer answer;
    int decimals = 0;
    double* kept = nullptr;
    if (Opt1->isChecked()) {
        answer = toroidTurns(vhod, mu, core);
        kept = &nvit;
    } else if (Opt2->isChecked()) {
        answer = toroidInductance(vhod, mu, core);
        decimals = 2;
        kept = &lind;
    } else {
        answer = toroidPermeability(vhod, core);
        kept = &mures;
    }

    switch (answer.outcome) {
    case ToroidOutcome::Computed:
        *kept = answer.value;
        showResult(otvet, answer.value, decimals);
        Modul1::donesound();
        return;
    case ToroidOutcome::OuterDiameterNotAboveInner:
        refuseField(nardim);
        return;
    case ToroidOutcome::ResultOutOfRange:
        Modul1::errsound();
        Modul1::msgcode = 100;
        Modul1::showmsg();
        return;
    }
}

} // namespace kelvra
