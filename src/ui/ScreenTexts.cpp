#include "ui/ScreenTexts.h"

#include "core/GlobalVars.h"
#include "core/Texts.h"

namespace {
struct Row {
    std::string_view key, fr, en, ru;
};

constexpr Row kRows[] = {
    {"Privacy", "Confidentialité", "Privacy", "Конфиденциальность"},
    {"PrivacyBody",
     "La vidéo qui rapporte de l'or peut être choisie selon vos centres d'intérêt. Acceptez-vous les "
     "publicités personnalisées ?",
     "The video that pays gold can be chosen from your interests. Do you accept personalised "
     "advertising?",
     "Видео, за которое дают золото, может подбираться по вашим интересам. Вы согласны на "
     "персонализированную рекламу?"},
    {"Accept", "Accepter", "Accept", "Принять"},
    {"Refuse", "Refuser", "Refuse", "Отказаться"},
    {"Policy", "Politique de confidentialité", "Privacy policy", "Политика конфиденциальности"},
    {"EraseAll", "Tout effacer", "Erase all", "Стереть всё"},
    {"EraseBody",
     "Effacer tous les réglages et les progrès des emplacements ? Les fichiers de sauvegarde restent sur "
     "l'appareil.",
     "Erase every setting and the progress of the slots? The save files stay on the device.",
     "Стереть все настройки и прогресс слотов? Файлы сохранений останутся на устройстве."},
    {"Yes", "Oui", "Yes", "Да"},
    {"No", "Non", "No", "Нет"},
    {"Intro1",
     "Au pied de la montagne, le camp veille autour du feu. Depuis des semaines, des monstres sortent de "
     "la caverne et nul n'en revient.",
     "At the foot of the mountain the camp keeps watch around the fire. For weeks monsters have come out "
     "of the cave, and no one who went in came back.",
     "У подножия горы лагерь не спит у костра. Уже много недель из пещеры выходят чудовища, и никто из "
     "ушедших туда не вернулся."},
    {"Intro2",
     "Sous la roche, des escaliers s'enfoncent sans fin. Descendez étage après étage, abattez leurs "
     "gardiens et trouvez ce qui les réveille.",
     "Under the rock, stairs go down without end. Descend stage after stage, strike down their "
     "guardians and find what wakes them.",
     "Под скалой бесконечно уходят вниз лестницы. Спускайтесь всё глубже, сразите их стражей и "
     "узнайте, что их пробуждает."},
    {"EndBody", "Les gardiens de ce cycle sont tombés. Plus bas, de plus puissants attendent.",
     "The guardians of this cycle have fallen. Deeper down, stronger ones are waiting.",
     "Стражи этого цикла пали. Глубже ждут ещё более сильные."},
    {"Achiev1", "Insecticide", "Insecticide", "Инсектицид"},
    {"Achiev2", "Seigneur démon", "Daemon Lord", "Повелитель демонов"},
    {"Achiev3", "Boucher", "Butcher", "Мясник"},
    {"Achiev4", "Expérimenté", "Experienced", "Опытный"},
    {"Achiev5", "Vétéran", "Veteran", "Ветеран"},
    {"Achiev6", "Collectionneur", "Collector", "Коллекционер"},
    {"Achiev7", "Millionnaire", "Millionaire", "Миллионер"},
    {"Achiev8", "Objet héroïque", "Hero's Item", "Геройский предмет"},
};
}  // namespace

namespace ScreenTexts {
std::string Get(std::string_view key) {
    for (const Row& r : kRows)
        if (r.key == key) {
            switch (Texts::LanguageOf(GlobalVars::Language)) {
                case TextLanguage::French:
                    return std::string(r.fr);
                case TextLanguage::Russian:
                    return std::string(r.ru);
                case TextLanguage::English:
                    break;
            }
            return std::string(r.en);
        }
    return std::string(key);
}
}  // namespace ScreenTexts
