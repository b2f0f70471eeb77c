// What every calculator window does alike, checked for each window from one table: Esc empties it
// and focuses its first field, Enter moves on, an empty first input is refused as the window
// refuses it, every control is there by its name; and a seeded fuzz of typed texts and Start
// commands that must never show nan, inf or -0, show a box other than the window's messages, or
// leave the window deaf to Esc.
#include "amplifiers/Lampk.h"
#include "amplifiers/Lamps.h"
#include "amplifiers/Pkontur.h"
#include "amplifiers/Tranbi.h"
#include "amplifiers/Tranpo.h"
#include "components/Cplan.h"
#include "components/Cplos.h"
#include "components/Katbron.h"
#include "components/Kattor.h"
#include "components/Katusod.h"
#include "components/LCpar.h"
#include "filters/Aktivfnv.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
#include "filters/Polosk.h"
#include "framework/Modul1.h"
#include "misc/Komb.h"
#include "misc/Razn1.h"
#include "misc/Razn2.h"
#include "power/AC.h"
#include "power/DCA.h"
#include "power/Trans.h"
#include "power/Tvch.h"
#include "power/Vyprjam.h"
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <random>
#include <vector>

using namespace kelvra;
using kelvra::testing::WindowDriver;

namespace {

// How a window refuses an empty first input at its first Start command.
enum class EmptyInputRefusal {
    Message100,   // field emptied, errsound, message 100 (or the row's refusalCode)
    OwnMessage,   // field emptied, errsound, one of the window's own messages
    ErrsoundOnly, // errsound and nothing else
    None,         // the Start command does nothing
};

// One window: how to build it, its Start commands in order, the input its first Start reads
// first, the focus after Esc, how it refuses that input when empty, every objectName of its
// control table and menus, and the openings of the messages of its own (besides the shared table).
struct WindowRow {
    const char* name;
    std::function<CalculatorWindow*()> create;
    std::vector<const char*> startCommands;
    const char* firstInput;
    const char* escFocus;
    EmptyInputRefusal refusal;
    std::vector<const char*> controls;
    std::vector<QString> ownMessages = {};
    int refusalCode = 100; // the shared message of a Message100 refusal, where a window gives another
};

template <class W>
CalculatorWindow* make() {
    return new W;
}

const std::vector<WindowRow>& windows() {
    static const std::vector<WindowRow> rows = {
        {"Pkontur",
         make<Pkontur>,
         {"start"},
         "Powertext",
         "Powertext",
         EmptyInputRefusal::ErrsoundOnly,
         {"Zagolovok", "Powertext", "Power",  "Volttext",   "Volt",    "Emkosttext", "Emkost", "Soptext",
          "Soprot",    "Ugoltext",  "Ugol",   "Dobrottext", "Dobrot",  "Koeftext",   "Koef",   "Frectext",
          "Frec",      "Filtrtext", "Filtr",  "oslab",      "oslabt",  "wrtl",       "writt",  "writ",
          "Image1",    "ob1",       "ob2",    "ob3",        "start",   "Wyxnag",     "Wyxep",  "Podpower",
          "Powras",    "Tokmaxt",   "Topert", "Tokt",       "Vxodsop", "Filttt",     "Polost", "Dobrott",
          "Dopoptt",   "Dopkrt",    "KPDP",   "KPDEP",      "SumKPD",  "Transt",     "Kok0t",  "Kok1t",
          "Kok2t",     "C1t",       "C2t",    "Indukt",     "Obyav",   "yes",        "dopol",  "no",
          "Menu",      "save1",     "exit1",  "hlp",     "achh"},
         {QStringLiteral("Примените двухзвенный П-контур !")}},
        {"Aktivpf",
         make<Aktivpf>,
         {"strt"},
         "fcentr",
         "fcentr",
         EmptyInputRefusal::Message100,
         {"fcentr", "fpol", "koper", "kond", "rt1", "rt2", "rt3", "dob", "Image1", "strt", "fl", "svpl", "expl", "hlp"},
         {QStringLiteral("Такой фильтр построить нельзя")}},
        {"Tranbi",
         make<Tranbi>,
         {"strt"},
         "Napit",
         "tranbox",
         EmptyInputRefusal::Message100,
         {"Label1",     "tranbox",    "Napit",        "Hifi",         "ubox",      "Kolpow",     "strt",
          "Line1",      "txtAmpkol",  "txtMaxkolnap", "txtMaxkoltok", "txtTokgar", "txtTokpos",  "txtPowpod",
          "txtKpd",     "txtPowrask", "txtNag",       "txtVoz",       "txtUsil",   "txtVxodtok", "txtRez",
          "txtVxodsop", "txtPowrast", "fl",           "ex",           "hlp"},
         {QStringLiteral("Напряжение питания слишком высоко!"), QStringLiteral("Напряжение питания должно быть больше"),
          QStringLiteral("Угол отсечки не найден в списке!"), QStringLiteral("Один из введеных параметров"),
          QStringLiteral("Максимальное напряжение на коллекторе выше"),
          QStringLiteral("Максимальный ток коллектора выше")}},
        {"Tranpo",
         make<Tranpo>,
         {"strt"},
         "Napit",
         "tranbox",
         EmptyInputRefusal::Message100,
         {"Label1",
          "tranbox",
          "Napit",
          "Hifi",
          "ubox",
          "Kolpow",
          "strt",
          "Line1",
          "txtNapgar",
          "txtMaxnapst",
          "txtMaxtokst",
          "txtTokgar",
          "txtTokpos",
          "txtPowpod",
          "txtKpd",
          "txtPowras",
          "txtNag",
          "txtNapkan",
          "txtNapsmes",
          "txtMaxnapzat",
          "txtAmptokzat",
          "txtVxodsoprez",
          "txtVxodsoprea",
          "txtVoz",
          "txtUsil",
          "txtPowrast",
          "fl",
          "ex",
          "hlp"},
         {QStringLiteral("Напряжение питания слишком высоко!"), QStringLiteral("Напряжение питания должно быть больше"),
          QStringLiteral("Угол отсечки не найден в списке!"), QStringLiteral("Один из введеных параметров"),
          QStringLiteral("Максимальное напряжение на стоке выше"), QStringLiteral("Максимальный ток стока выше")}},
        {"Lampk",
         make<Lampk>,
         {"strt1", "strt2"},
         "Power",
         "Power",
         EmptyInputRefusal::Message100,
         {"Label1",       "Power",       "napan",        "ugol",        "pokoy",       "smes",        "tip",
          "naset2",       "eman",        "doppow",       "strt1",       "maxs1",       "mina",        "strt2",
          "Line1",        "txtPowras",   "txtTokapos",   "txtTokamax",  "txtTokgaran", "txtPowkolsr", "txtPowpod",
          "txtPowsred",   "txtPowmax",   "txtPowkol",    "txtNapamp",   "txtSopan",    "txtNapvoz",   "txtTokposset1",
          "txtTokgarset", "txtPowrass1", "txtPowvoz",    "txtKPD",      "txtRezsop",   "txtSops1",    "txtKoefus",
          "txtKomb",      "txtTokmaxs2", "txtPosttoks2", "txtPowrass2", "fl",          "ex",          "hlp"},
         {QStringLiteral("Суммарный ток лампы превышает ток эмиссии катода!"),
          QStringLiteral("Ток покоя слишком велик"),
          QStringLiteral("Коэффициент запаса по входу должен быть больше 1!"),
          QStringLiteral("Угол отсечки не найден в списке!"), QStringLiteral("Амплитуда возбуждения"),
          QStringLiteral("Остаточное напряжение на аноде должно быть меньше"),
          QStringLiteral("Мощность рассеяния на аноде превышает паспортные данные!")}},
        {"Lamps",
         make<Lamps>,
         {"Command1", "Command2"},
         "Doppow",
         "Napan",
         EmptyInputRefusal::Message100,
         {"Label1",      "Napan",       "Podpow",     "Doppow",      "Powset1",   "Powset2",     "Naset2",
          "Smes",        "Tokpok",      "Command1",   "Ostnap",      "Maxset1",   "Command2",    "Line1",
          "txtRaspokan", "txtMaxtokan", "txtTokpost", "txtRasmaxan", "txtAmpan",  "txtTokangar", "txtAmpkat",
          "txtPowvoz",   "txtSopvx",    "txtPowotd",  "txtPowproh",  "txtAnnagr", "txtKPD",      "txtPowset1",
          "txtPowset2",  "fl",          "ex",         "hlp"},
         {QStringLiteral("Амплитуда возбуждения на катоде"),
          QStringLiteral("Остаточное напряжение на аноде должно быть меньше"),
          QStringLiteral("Мощность рассеяния на аноде превышает паспортные данные!"),
          QStringLiteral("Мощность рассеяния на 2 сетке превышает паспортные данные!"),
          QStringLiteral("Мощность рассеяния на 1 сетке превышает паспортные данные!")}},
        // The order list is read first and is no text box; the first typed input stands for it.
        {"Passfil",
         make<Passfil>,
         {"strt"},
         "sopnag",
         "porfil",
         EmptyInputRefusal::Message100,
         {"Label1",  "Frame1",  "opfn",    "opfv",    "porfil", "Label2",  "sopnag",   "Label3", "fsrez",  "Label4",
          "Frame2",  "Label5",  "Label6",  "opbat",   "opcheb", "opka",    "Imag",     "strt",   "el(1)",  "el(2)",
          "el(3)",   "el(4)",   "el(5)",   "el(6)",   "el(7)",  "el(8)",   "el(9)",    "elt(1)", "elt(2)", "elt(3)",
          "elt(4)",  "elt(5)",  "elt(6)",  "elt(7)",  "elt(8)", "elt(9)",  "eld(2)",   "eld(4)", "eld(6)", "eld(8)",
          "eldt(2)", "eldt(4)", "eldt(6)", "eldt(8)", "fl",     "savpass", "exitpass", "hlp"}},
        // The frequency is read and checked first.
        {"Aktivfnv",
         make<Aktivfnv>,
         {"start"},
         "fsr",
         "rekos",
         EmptyInputRefusal::Message100,
         {"Label1",   "Frame1",   "Label2",  "per1",    "per2",     "Imag",     "Frame2",   "Label3",
          "Option1",  "Option2",  "Option3", "rekos",   "rekost",   "fsr",      "Label4",   "porf",
          "Label5",   "start",    "rz1",     "rzt",     "rezko",    "rezkot",   "kore(1)",  "kore(2)",
          "kore(3)",  "kore(4)",  "kore(5)", "kore(6)", "koret(1)", "koret(2)", "koret(3)", "koret(4)",
          "koret(5)", "koret(6)", "fl",      "sva",     "ext",      "hlp"}},
        // The order and the characteristic are checked before the first typed input, the load.
        {"Polosk",
         make<Polosk>,
         {"strt"},
         "sopnag",
         "niz",
         EmptyInputRefusal::Message100,
         {"Label1",  "Frame1",  "Frame2",  "Opt1",    "Opt2",    "Label2",  "niz",     "Label3",  "verx",    "Label4",
          "pofil",   "Label5",  "tolfol",  "Label6",  "tolpod",  "Label7",  "sopnag",  "Label8",  "dipro",   "Label9",
          "matpod",  "Label10", "Image1",  "strt",    "centf",   "Label11", "zw(0)",   "zw(1)",   "zw(2)",   "zw(3)",
          "zw(4)",   "zw(5)",   "zw(6)",   "zw(7)",   "zw(8)",   "zw(9)",   "zwt(0)",  "zwt(1)",  "zwt(2)",  "zwt(3)",
          "zwt(4)",  "zwt(5)",  "zwt(6)",  "zwt(7)",  "zwt(8)",  "zwt(9)",  "dw(0)",   "dw(1)",   "dw(2)",   "dw(3)",
          "dw(4)",   "dw(5)",   "dw(6)",   "dw(7)",   "dw(8)",   "dw(9)",   "dwt(0)",  "dwt(1)",  "dwt(2)",  "dwt(3)",
          "dwt(4)",  "dwt(5)",  "dwt(6)",  "dwt(7)",  "dwt(8)",  "dwt(9)",  "zaz(0)",  "zaz(1)",  "zaz(2)",  "zaz(3)",
          "zaz(4)",  "zaz(5)",  "zaz(6)",  "zaz(7)",  "zaz(8)",  "zaz(9)",  "zazt(0)", "zazt(1)", "zazt(2)", "zazt(3)",
          "zazt(4)", "zazt(5)", "zazt(6)", "zazt(7)", "zazt(8)", "zazt(9)", "fl",      "savpl",   "expl",    "hlp",
          "achh"},
         {QStringLiteral("Выберите тип фильтра"), QStringLiteral("Толщина фольги должна быть"),
          QStringLiteral("Отрезок W")}},
        {"Kattor",
         make<Kattor>,
         {"Command1"},
         "detal",
         "vytor",
         EmptyInputRefusal::Message100,
         {"Label1", "Frame1", "Opt1",  "Opt2",   "Opt3",  "detal",  "detalt",   "detal1", "detalt1", "nardim", "Label5",
          "vnudim", "Label6", "vytor", "Label7", "otvet", "otvett", "Command1", "fl",     "ex",      "hlp"}},
        {"Katbron",
         make<Katbron>,
         {"Command1"},
         "sart",
         "sert",
         EmptyInputRefusal::Message100,
         {"Label1", "Frame1", "Opt1", "Opt2", "sert", "Label2", "sart", "Obt", "Command1", "vyx", "obt2", "fl", "exit",
          "hlp"}},
        {"LCpar",
         make<LCpar>,
         {"start"},
         "data",
         "data",
         EmptyInputRefusal::Message100,
         {"Label1", "Frame1",  "Opt1",   "Opt2",    "Opt3",   "Image1", "Label3", "Image2", "Label4",
          "start",  "data",    "datat",  "data1",   "datat1", "detal",  "detalt", "chast",  "Label2",
          "soppos", "soppost", "soppar", "soppart", "dobrot", "Label5", "xarsop", "Label6", "selekt",
          "Label7", "polos",   "Label8", "fl",      "ex",     "hlp",    "achh"},
         {QStringLiteral("Добротность контура получается равной нулю")}},
        {"Katusod",
         make<Katusod>,
         {"Command1"},
         "dlkat",
         "dlkat",
         EmptyInputRefusal::Message100,
         {"Label1", "Frame1", "Option1",  "Option2",  "Option3",  "Frame2",    "Opt1",   "Opt2",
          "dlkat",  "dlkatt", "diamkat",  "diamkatt", "diamkat1", "diamkatt1", "inkat",  "inkatt",
          "dipro",  "diprot", "Command1", "Image1",   "chivit",   "chivitt",   "redlin", "redlint",
          "chast",  "chastt", "dobrot",   "dobrott",  "fl",       "exitkat",   "hlp"},
         {QStringLiteral("Внутренний диаметр катушки должен быть меньше"), QStringLiteral("Для такой индуктивности"),
          QStringLiteral("Провод слишком тонкий"), QStringLiteral("Расчет не сходится")}},
        {"Cplan",
         make<Cplan>,
         {"Command1"},
         "diprot",
         "tipdit",
         EmptyInputRefusal::Message100,
         {"Label1", "Image1", "tipdit", "Label2", "diprot", "Label3",   "sekct", "Label4", "zazt", "Label5", "dlint",
          "Label6", "chist",  "Label7", "tolt",   "Label8", "Command1", "emk",   "Label9", "fl",   "exit",   "hlp"},
         {QStringLiteral("Число секций должно быть не меньше одной")}},
        {"Cplos",
         make<Cplos>,
         {"Command1", "Command2"},
         "diprot",
         "tipdit",
         EmptyInputRefusal::Message100,
         {"Label1",  "tipdit",  "Label2",   "diprot",  "Label3",  "Frame1",   "Label4", "kolobt",
          "Label5",  "tolt",    "Label6",   "plot",    "Label7",  "Command1", "emkt",   "Label8",
          "Frame2",  "Label9",  "vnut",     "Label10", "vnest",   "Label11",  "kocilt", "Label12",
          "dlicilt", "Label13", "Command2", "kont",    "Label14", "fl",       "exit",   "hlp"},
         {QStringLiteral("Внешний диаметр внутреннего цилиндра должен быть меньше")}},
        {"Komb",
         make<Komb>,
         {"start"},
         "F2t",
         "F1t",
         EmptyInputRefusal::Message100,
         {"Label1",  "Label2", "F1t",   "F1l",   "Fobt",  "Fobl", "F2t",  "F2l", "Frame1", "Optsl",
          "Optvych", "Frame2", "OptF1", "OptF2", "start", "Fv",   "Infk", "fl",  "ex",     "hlp"}},
        {"Razn1",
         make<Razn1>,
         {"strt", "strt1"},
         "tstab",
         "uvx",
         EmptyInputRefusal::Message100,
         {"Label3", "uvx",    "Label1", "ust",    "Label2", "tstab", "Label4", "tnag", "Label5", "Image1", "strt",
          "rez",    "Label6", "Label7", "Frame1", "Opt1",   "Opt2",  "Frame2", "Op1",  "Op2",    "Op3",    "det",
          "dett",   "chast",  "chastt", "strt1",  "rr1",    "sopt",  "fl",     "ex",   "hlp"}},
        {"Razn2",
         make<Razn2>,
         {"Command1"},
         "Vvxt",
         "Vvxt",
         EmptyInputRefusal::OwnMessage,
         {"Label1", "Line1", "Line2",  "Line3",    "Frame1", "Option1", "Option2", "Image1", "Vvxt", "Label2", "Vvyxt",
          "Label3", "Obrt",  "Label4", "Command1", "R1t",    "Label5",  "R2t",     "Label6", "fl",   "exit",   "hlp"},
         {QStringLiteral("Входное напряжение должно быть"), QStringLiteral("Выходное напряжение должно быть"),
          QStringLiteral("Общее сопротивление должно быть"), QStringLiteral("Общая емкость должна быть")}},
        {"DCA",
         make<DCA>,
         {"start1", "start2"},
         "vyxnap",
         "vyxnap",
         EmptyInputRefusal::Message100,
         {"Label1", "vyxnap",  "toknag", "indnas", "chastpre", "stat", "Napit", "kpol", "start1", "rasplo",
          "tokkol", "naptran", "vodplo", "napnas", "start2",   "rr1",  "rr2",   "ww1",  "ww2",    "ww3",
          "wwd1",   "wwd2",    "wwd3",   "Image1", "fl",       "sv",   "ex",    "hlp"},
         {QStringLiteral("Напряжение питания должно быть больше 2 В")}},
        {"AC",
         make<AC>,
         {"strt1", "strt2"},
         "vyxnap",
         "Napit",
         EmptyInputRefusal::Message100,
         {"Label1", "Napit", "vyxnap", "toknag", "fpreob", "inas", "napnas", "strt1", "rasgab", "pokna",
          "psech",  "strt2", "ww1",    "wwd1",   "ww2",    "wwd2", "Image1", "fl",    "ex",     "hlp"},
         {QStringLiteral("Половина напряжения питания должна быть больше")}},
        {"Tvch",
         make<Tvch>,
         {"Strt"},
         "ktst",
         "ktst",
         EmptyInputRefusal::Message100,
         {"Label1", "ktst", "vsopt", "fnt",   "fvt",   "dipr",   "powt",  "okn",      "ndit", "vdit", "vyst", "pront",
          "Strt",   "ktnt", "vitt",  "vyxst", "volnt", "psecht", "secht", "Command2", "fl",   "exit", "hlp"},
         {QStringLiteral("Такого коэффициента трансформации нет в списке"),
          QStringLiteral("Длина линии превышает необходимую величину!")}},
        {"Trans",
         make<Trans>,
         {"start", "wwod"},
         "okno",
         "tipser",
         EmptyInputRefusal::Message100,
         {"Label1", "tipser", "obmot",   "obmotnap", "napr",    "naprt",  "toki",   "tokit",   "wwod",   "power",
          "sechen", "okno",   "start",   "nomobt",   "uobmt",   "iobmt",  "vitkit", "diamt",   "nadset", "voltset",
          "tokset", "vitset", "dimset",  "nad(1)",   "volt(1)", "tok(1)", "vit(1)", "dimm(1)", "nad(5)", "volt(5)",
          "tok(5)", "vit(5)", "dimm(5)", "Linn(2)",  "Linn(5)", "menu",   "savf",   "exitf",   "hlp"},
         {QStringLiteral("Все обмотки уже введены"), QStringLiteral("Сначала введите данные обмоток")},
         4},
        {"Vyprjam",
         make<Vyprjam>,
         {"start", "naghar", "Writ"},
         "volt",
         "tipwyp",
         EmptyInputRefusal::ErrsoundOnly,
         {"Label1", "tipwyp", "volt", "tip",    "puls",   "toknag", "start",  "napob", "tokob",
          "tdmax",  "tdsr",   "tdef", "konfil", "power",  "tokn",   "naghar", "nap",   "Image1",
          "wrt",    "writt",  "Writ", "menu",   "savwyp", "txwyp",  "hlp"},
         {QStringLiteral("Угол отсечки диодов не находится"),
          QStringLiteral("Нагрузочную характеристику можно построить только"),
          QStringLiteral("При таком токе угол отсечки диодов не находится"),
          QStringLiteral("Все ячейки памяти заполнены!")}},
    };
    return rows;
}

// The text boxes a user types into: editable text boxes and the text of editable lists.
QList<QLineEdit*> typableFields(QWidget* window) {
    QList<QLineEdit*> fields;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly() && edit->isEnabled())
            fields.append(edit);
    }
    return fields;
}

// Text boxes of the window itself (not the text of a list), which Esc empties.
QList<QLineEdit*> textBoxes(QWidget* window) {
    QList<QLineEdit*> boxes;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            boxes.append(edit);
    }
    return boxes;
}

bool isAcceptedMessage(const ShownMessage& shown, const WindowRow& row) {
    for (int code : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 100}) {
        if (const auto message = Modul1::messageFor(code); message && message->text == shown.text)
            return true;
    }
    for (const QString& opening : row.ownMessages) {
        if (shown.text.startsWith(opening))
            return true;
    }
    return false;
}

// What no field may ever show.
QString badFieldText(QWidget* window) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        const QString text = edit->text().trimmed().toLower();
        if (text.contains(QLatin1String("nan")) || text.contains(QLatin1String("inf")) || text == QLatin1String("-0"))
            return edit->objectName() + QStringLiteral(" shows ") + edit->text();
    }
    return QString();
}

const QStringList kFuzzTexts{
    "",  "   ", "abc", "1,5", "1.5",  "0",   "-1",   "1e308", "1e-308", "1e999", QString(300, QLatin1Char('9')),
    "5", "12",  "50",  "100", "1000", "0.3", "2.5e3"};

} // namespace

class TestConformance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data();
    void escEmptiesTheWindowAndFocusesItsFirstField();
    void enterMovesOnWithoutTyping();
    void emptyFirstInputIsRefused();
    void everyControlIsThere();
    void fuzzedInputsNeverShowNonsense();
    void resultFieldsShowTheirWholeText_data();
    void resultFieldsShowTheirWholeText();

private:
    const WindowRow& row() const;
};

void TestConformance::initTestCase_data() {
    QTest::addColumn<int>("window");
    for (int i = 0; i < int(windows().size()); ++i)
        QTest::newRow(windows()[std::size_t(i)].name) << i;
}

const WindowRow& TestConformance::row() const {
    QFETCH_GLOBAL(int, window);
    return windows()[std::size_t(window)];
}

void TestConformance::escEmptiesTheWindowAndFocusesItsFirstField() {
    WindowDriver driver;
    QVERIFY(driver.showAndWait(row().create()));
    for (QLineEdit* box : textBoxes(driver.window()))
        box->setText(QStringLiteral("5"));
    driver.platform().clear();
    driver.key(Qt::Key_Escape);
    for (QLineEdit* box : textBoxes(driver.window()))
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(driver.focused(), QString::fromUtf8(row().escFocus));
    QCOMPARE(driver.platform().cues, QList<Cue>{Cue::Clear});
    QVERIFY(driver.window()->isWaiting());
}

void TestConformance::enterMovesOnWithoutTyping() {
    WindowDriver driver;
    QVERIFY(driver.showAndWait(row().create()));
    driver.type(row().firstInput, QStringLiteral("7"));
    driver.key(Qt::Key_Return);
    QVERIFY(driver.focused() != QString::fromUtf8(row().firstInput));
    QCOMPARE(driver.text(row().firstInput), QStringLiteral("7"));
    QVERIFY(driver.platform().cues.isEmpty());
}

void TestConformance::emptyFirstInputIsRefused() {
    WindowDriver driver;
    QVERIFY(driver.showAndWait(row().create()));
    driver.type(row().firstInput, QString());
    driver.platform().clear();
    driver.press(row().startCommands.front());
    ScriptedPlatform& seen = driver.platform();
    switch (row().refusal) {
    case EmptyInputRefusal::Message100:
        QCOMPARE(seen.cues, QList<Cue>{Cue::Error});
        QCOMPARE(seen.messages.size(), 1);
        QCOMPARE(seen.messages[0].text, Modul1::messageFor(row().refusalCode)->text);
        break;
    case EmptyInputRefusal::OwnMessage:
        QCOMPARE(seen.cues, QList<Cue>{Cue::Error});
        QCOMPARE(seen.messages.size(), 1);
        QVERIFY2(isAcceptedMessage(seen.messages[0], row()) && seen.messages[0].text != Modul1::messageFor(100)->text,
                 qPrintable(seen.messages[0].text));
        break;
    case EmptyInputRefusal::ErrsoundOnly:
        QCOMPARE(seen.cues, QList<Cue>{Cue::Error});
        QVERIFY(seen.messages.isEmpty());
        break;
    case EmptyInputRefusal::None:
        QVERIFY(seen.cues.isEmpty());
        QVERIFY(seen.messages.isEmpty());
        break;
    }
    QVERIFY(driver.text(row().firstInput).isEmpty());
    QVERIFY(driver.window()->isWaiting());
}

void TestConformance::everyControlIsThere() {
    WindowDriver driver;
    QVERIFY(driver.showAndWait(row().create()));
    QCOMPARE(driver.window()->objectName(), QString::fromUtf8(row().name));
    for (const char* name : row().controls) {
        const QString objectName = QString::fromUtf8(name);
        const bool found = driver.window()->findChild<QWidget*>(objectName) ||
                           driver.window()->findChild<QAction*>(objectName) ||
                           driver.window()->findChild<QObject*>(objectName);
        QVERIFY2(found, name);
    }
}

// Random texts in every field, random choices in lists and options, then each Start command in
// turn; the same seed gives the same run, so a failure can be replayed.
void TestConformance::fuzzedInputsNeverShowNonsense() {
    const WindowRow& window = row();
    WindowDriver driver;
    QVERIFY(driver.showAndWait(window.create()));
    std::mt19937 random(20261215u);
    QWidget* form = driver.window();
    for (int round = 0; round < 40; ++round) {
        QStringList typed;
        for (QAbstractButton* choice : form->findChildren<QAbstractButton*>()) {
            const bool isChoice = qobject_cast<QRadioButton*>(choice) || qobject_cast<QCheckBox*>(choice);
            if (isChoice && choice->isVisible() && choice->isEnabled() && random() % 4 == 0)
                choice->click();
        }
        for (QComboBox* box : form->findChildren<QComboBox*>()) {
            if (box->count() > 0 && box->isEnabled() && random() % 2 == 0)
                box->setCurrentIndex(int(random() % unsigned(box->count())));
        }
        for (QLineEdit* field : typableFields(form)) {
            const QString text = kFuzzTexts[int(random() % unsigned(kFuzzTexts.size()))];
            field->setText(text);
            typed << field->objectName() + QStringLiteral("=\"") + text.left(20) + QStringLiteral("\"");
        }
        for (const char* start : window.startCommands) {
            driver.platform().clear();
            driver.press(start);
            const QString step = QStringLiteral("%1, round %2, after %3, inputs: %4")
                                     .arg(QString::fromUtf8(window.name))
                                     .arg(round)
                                     .arg(QString::fromUtf8(start), typed.join(QStringLiteral(", ")));
            const QString bad = badFieldText(form);
            QVERIFY2(bad.isEmpty(), qPrintable(bad + QStringLiteral(" — ") + step));
            for (const ShownMessage& shown : driver.platform().messages)
                QVERIFY2(isAcceptedMessage(shown, window), qPrintable(shown.text + QStringLiteral(" — ") + step));
        }
        driver.key(Qt::Key_Escape);
        QVERIFY2(driver.window()->isWaiting(), qPrintable(QStringLiteral("no answer to Esc, round %1").arg(round)));
        QCOMPARE(driver.focused(), QString::fromUtf8(window.escFocus));
    }
}

// The longest texts the display form gives (15 significant digits, a sign, the separator, and the
// leading zeros or the exponent), and an ordinary long result; every result field of the window's
// control table, each result in its locale form, must show each whole.
void TestConformance::resultFieldsShowTheirWholeText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::newRow("fixed, 15 digits after leading zeros") << "C" << -0.0000888888888888888 << kUnrounded;
    QTest::newRow("exponent below 1E-99") << "C" << -8.88888888888888e-100 << kUnrounded;
    QTest::newRow("exponent above 1E+99") << "C" << -8.88888888888888e+100 << kUnrounded;
    QTest::newRow("integer and fraction, 15 digits") << "C" << -88888888.8888888 << kUnrounded;
    QTest::newRow("comma locale") << "ru_RU" << -8888888888888.88 << 2;
    QTest::newRow("the toroid's inductance as seen") << "C" << 3008.33 << 2;
}

void TestConformance::resultFieldsShowTheirWholeText() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    WindowDriver driver;
    QVERIFY(driver.showAndWait(row().create()));
    QLocale::setDefault(QLocale(locale));
    const QString text = CalculatorWindow::resultText(value, decimals);
    QVERIFY(!text.isEmpty());
    const QList<ResultField*> fields = driver.window()->findChildren<ResultField*>();
    for (ResultField* field : fields) {
        const QRect place = field->geometry();
        const QFont type = field->font();
        // What it could cover: every other control beside it, of a label its text.
        QList<QPair<QString, QRect>> neighbours;
        for (QWidget* other : field->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QRect occupied = other->geometry();
            if (auto* label = qobject_cast<QLabel*>(other)) {
                const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
                occupied = label->text().isEmpty() ? QRect()
                                                   : label->fontMetrics()
                                                             .boundingRect(label->contentsRect(), flags, label->text())
                                                             .translated(label->pos()) &
                                                         label->geometry();
            }
            if (other != field && !occupied.isEmpty() && !occupied.intersects(place))
                neighbours.append({other->objectName(), occupied});
        }
        CalculatorWindow::showResult(field, value, decimals);
        const QString name = field->objectName() + QStringLiteral(" showing ") + text;
        QCOMPARE(field->text(), text);
        QVERIFY2(field->textWidth() <= field->textRoom(),
                 qPrintable(name + QStringLiteral(": %1 px of text in %2 px").arg(field->textWidth()).arg(field->textRoom())));
        QVERIFY2(field->parentWidget()->rect().contains(field->geometry()), qPrintable(name + QStringLiteral(" leaves its frame")));
        for (const auto& [otherName, occupied] : neighbours)
            QVERIFY2(!occupied.intersects(field->geometry()), qPrintable(name + QStringLiteral(" covers ") + otherName));
        QVERIFY2(field->font().pointSizeF() >= 4, qPrintable(name + QStringLiteral(" in type below 4 points")));
        // An empty field is back at its place and in its type.
        field->clear();
        QCOMPARE(field->geometry(), place);
        QCOMPARE(field->font(), type);
    }
}

QTEST_MAIN(TestConformance)
#include "test_conformance.moc"
