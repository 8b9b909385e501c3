/*
 * Turns gain and limiter bytes into number texts, and builds tool tips by adding units and labels
 * to texts the caller has already made.
 */
#include "core/params/block_texts.h"

#include "core/common/number_text.h"
#include "core/params/conversions.h"

namespace orvix {

std::string GainText(int b) { return NumberText(GainDb(b)); }

std::string GainTip(std::string_view gainText) { return std::string(gainText) + " dB"; }

std::string LimiterThresholdText(int b) { return NumberText(LimiterThresholdDbu(b)); }

std::string DynThresholdTip(bool gate, int b, std::string_view thresholdText) {
    std::string tip(thresholdText);
    // The byte decides, not the text: gate byte 0 is "OFF", while limiter byte 0 means -10 dBu.
    if (!gate || b != 0) tip += " dBu";
    return tip;
}

std::string CrossoverTip(std::string_view hpFreq, std::string_view hpSlope, std::string_view lpFreq,
                         std::string_view lpSlope) {
    std::string tip = "HP: ";
    tip.append(hpFreq).append(" Hz, ").append(hpSlope);
    tip.append(" -- LP: ").append(lpFreq).append(" Hz, ").append(lpSlope);
    return tip;
}

}  // namespace orvix
