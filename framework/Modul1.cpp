#include "framework/Modul1.h"

#include "framework/RecentDesigns.h"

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

// Texts built from pieces are the pieces joined with nothing added between them.
const std::array<TableEntry, 11> kMessages{{
    {1, "Выберите тип сердечника !", MessageIcon::None, TitleKind::Application},
    {2, "Укажите количество вторичных обмоток !", MessageIcon::None, TitleKind::Application},
    {4,
     "Вводимое значение сечения сердечника не может "
     "быть меньше чем  рекомендуемое !",
     MessageIcon::None, TitleKind::Application},
    {5, "Напряжение не должно быть меньше или равно нулю !", MessageIcon::Warning, TitleKind::Empty},
    {6, "Пульсации не должны быть менее одного процента !", MessageIcon::Warning, TitleKind::Empty},
    {7, "Ток не должен быть меньше или равен нулю !", MessageIcon::Warning, TitleKind::Empty},
    {8,
     "Ток не должен быть меньше чем  0.1*Iн  и больше "
     "чем  2*Iн  !",
     MessageIcon::Warning, TitleKind::Empty},
    {9, "Фильтр Чебышева должен быть не менее чем 3-го порядка !", MessageIcon::None, TitleKind::Application},
    {10, "Фильтр Кауэра должен быть не менее чем 5-го порядка !", MessageIcon::None, TitleKind::Application},
    {11,
     "Габаритная мощность сердечника недостаточна! "
     "Необходимо увеличить площадь сечения сердечника.",
     MessageIcon::None, TitleKind::Application},
    {100,
     "Вводимое значение не является числом, либо "
     "его значение выходит за допустимые пределы ! Проверьте "
     "правильность ввода !",
     MessageIcon::None, TitleKind::Application},
}};

} // namespace

std::optional<Message> messageFor(int code) {
    for (const TableEntry& entry : kMessages) {
        if (entry.code == code) {
            const QString title =
                entry.title == TitleKind::Application ? QString::fromUtf8(kApplicationTitle) : QString();
            return Message{QString::fromUtf8(entry.text), entry.icon, title};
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
