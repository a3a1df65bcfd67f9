/*
 * Holds the rating prompt's wording as one constant set per language and copies the chosen set
 * into the host's prompt. applyTo picks the set through forLanguage, so the fallback to English is
 * decided in one place.
 */
#include "state/services/RatingTexts.h"

#include "app/AppTypes.h"
#include "engine/Log.h"

namespace {

// Title, message, cancel, rate, later.
const host::RatingTexts kEnglish{
    "Rating & Review",
    "Thank you for playing! Would you mind leaving a rating or review? I will try to make it better consistently for you.",
    "No I will not", "Ok I will leave", "I need more time"};
// Filled by position like the English set, so two swapped strings would still compile and label
// the wrong button.
const host::RatingTexts kKorean{
    "평가를 남겨주시겠습니까?",
    "안녕하세요? 개발자 Brimvale 입니다. 혹시 괜찮으시다면, 평가를 남겨주시면 대단히 감사하겠습니다. 앞으로도 지속적으로 발전하도록 노력하겠습니다.",
    "남기지 않습니다", "좋아요 남길께요", "좀 더 생각해 볼께요"};
const host::RatingTexts kJapanese{
    "ゲームの評価", "もしよろしければ、評価を残していただければ大変ありがたいです。今後も持続的に発展するよう努力します。",
    "残しません", "良い残すよ", "もう少し考えてみ"};

}  // namespace

const host::RatingTexts& RatingTexts::forLanguage(int32_t langType) {
    switch (static_cast<LangType>(langType)) {
        case LangType::Korean: return kKorean;
        case LangType::Japanese: return kJapanese;
        // Any unlisted value ends here, so a langType of 0 or 99 gives English.
        default: return kEnglish;
    }
}

void RatingTexts::applyTo(host::RatingPrompt* prompt, int32_t langType) {
    if (!prompt) {
        eng::log("SaveLayer::init_ReviewRequest: no rating prompt service");
        return;
    }
    const host::RatingTexts& texts = forLanguage(langType);
    prompt->setTitle(texts.title);
    prompt->setMessage(texts.message);
    prompt->setCancelButtonTitle(texts.cancelButton);
    prompt->setRateButtonTitle(texts.rateButton);
    prompt->setLaterButtonTitle(texts.laterButton);
    // Runs last, once all five texts have been handed over.
    prompt->init();
}
