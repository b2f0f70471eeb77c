#include "framework/Modul1.h"

#include "framework/RecentDesigns.h"

#include <QCoreApplication>

#include <array>

namespace kelvra::Modul1 {

int msgcode = 0;

namespace {

enum class TitleKind { Application, Empty };

struct TableEntry {
    int code;
    const char* text;
    MessageIcon icon;
    TitleKind title;
};

// Shown in the language installed, translated under this context.
constexpr char kMessagesContext[] = "kelvra::Messages";

// Texts built from pieces are the pieces joined with nothing added between them.
const std::array<TableEntry, 11> kMessages{{
    {1, QT_TRANSLATE_NOOP("kelvra::Messages", "Выберите тип сердечника !"), MessageIcon::None, TitleKind::Application},
    {2, QT_TRANSLATE_NOOP("kelvra::Messages", "Укажите количество вторичных обмоток !"), MessageIcon::None,
     TitleKind::Application},
    {4,
     QT_TRANSLATE_NOOP("kelvra::Messages", "Вводимое значение сечения сердечника не может "
                                           "быть меньше чем  рекомендуемое !"),
     MessageIcon::None, TitleKind::Application},
    {5, QT_TRANSLATE_NOOP("kelvra::Messages", "Напряжение не должно быть меньше или равно нулю !"),
     MessageIcon::Warning, TitleKind::Empty},
    {6, QT_TRANSLATE_NOOP("kelvra::Messages", "Пульсации не должны быть менее одного процента !"), MessageIcon::Warning,
     TitleKind::Empty},
    {7, QT_TRANSLATE_NOOP("kelvra::Messages", "Ток не должен быть меньше или равен нулю !"), MessageIcon::Warning,
     TitleKind::Empty},
    {8,
     QT_TRANSLATE_NOOP("kelvra::Messages", "Ток не должен быть меньше чем  0.1*Iн  и больше "
                                           "чем  2*Iн  !"),
     MessageIcon::Warning, TitleKind::Empty},
    {9, QT_TRANSLATE_NOOP("kelvra::Messages", "Фильтр Чебышева должен быть не менее чем 3-го порядка !"),
     MessageIcon::None, TitleKind::Application},
    {10, QT_TRANSLATE_NOOP("kelvra::Messages", "Фильтр Кауэра должен быть не менее чем 5-го порядка !"),
     MessageIcon::None, TitleKind::Application},
    {11,
     QT_TRANSLATE_NOOP("kelvra::Messages", "Габаритная мощность сердечника недостаточна! "
                                           "Необходимо увеличить площадь сечения сердечника."),
     MessageIcon::None, TitleKind::Application},
    {100,
     QT_TRANSLATE_NOOP("kelvra::Messages", "Вводимое значение не является числом, либо "
                                           "его значение выходит за допустимые пределы ! Проверьте "
                                           "правильность ввода !"),
     MessageIcon::None, TitleKind::Application},
}};

} // namespace

std::optional<Message> messageFor(int code) {
    for (const TableEntry& entry : kMessages) {
        if (entry.code == code) {
            const QString title =
                entry.title == TitleKind::Application ? QString::fromUtf8(kApplicationTitle) : QString();
            return Message{QCoreApplication::translate(kMessagesContext, entry.text), entry.icon, title};
        }
    }
    return std::nullopt;
}

void errsound() { platform().playCue(Cue::Error); }
void donesound() {
    recent::designFinished();
    platform().playCue(Cue::Done);
}
void clearsound() { platform().playCue(Cue::Clear); }

void showmsg() {
    if (const auto message = messageFor(msgcode))
        platform().showMessage(message->text, message->icon, message->title);
}

} // namespace kelvra::Modul1
