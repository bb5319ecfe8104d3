// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions/conversiontable.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// Four of the historical defaults were wrong and are put right here: cubic
// feet carry " ft³"/" m³" (not the square units) with the factor 0.0283 (not
// 0.03), and a US gallon is 3.785 litres (not 3.3785). The other factors keep
// their historical rounding.
const ConversionTable& defaultConversions() {
    // The table is built once, on the first call, and kept for the run; every caller shares the
    // returned reference. Formulae run strictly left to right, with "#" as the input. "9/5*#+32"
    // on 100 gives 9/5 = 1.8, times 100 = 180, plus 32 = 212, shown as "212F". "#-32*0.5555556" on
    // 212 gives 180, then 100.000008, shown as "100.°C". "#/80*50" on 100 gives 62.5, shown as
    // "62.5mph".
    static const ConversionTable kTable{
        {u"Centimetres to inches"_s, u" in"_s, u"#/2.54"_s},
        {u"Centimetres to feet"_s, u" ft"_s, u"#/30.48"_s},
        {u"Metres to yards"_s, u" yd"_s, u"#/0.914"_s},
        {u"Kilometres to miles"_s, u" mi"_s, u"#/1.609"_s},
        {u"Kilometres to nautical miles"_s, u" n.mi"_s, u"#/1.8532"_s},
        {u"Inches to centimetres"_s, u" cm"_s, u"#*2.54"_s},
        {u"Feet to centimetres"_s, u" cm"_s, u"#*30.48"_s},
        {u"Yards to metres"_s, u" m"_s, u"#*0.914"_s},
        {u"Miles to kilometres"_s, u" km"_s, u"#*1.609"_s},
        {u"Nautical miles to kilometres"_s, u" km"_s, u"#*1.8532"_s},
        {u"Square centimetres to square inches"_s, u" in\u00b2"_s, u"#/6.452"_s},
        {u"Square metres to square feet"_s, u" ft\u00b2"_s, u"#/0.093"_s},
        {u"Square kilometres to acres"_s, u" acre"_s, u"#/0.0040"_s},
        {u"Square kilometres to square miles"_s, u" mi\u00b2"_s, u"#/2.590"_s},
        {u"Square inches to square centimetres"_s, u" cm\u00b2"_s, u"#*6.452"_s},
        {u"Square feet to square metres"_s, u" m\u00b2"_s, u"#*0.093"_s},
        {u"Acres to square kilometres"_s, u" km\u00b2"_s, u"#*0.0040"_s},
        {u"Square miles to square kilometres"_s, u" km\u00b2"_s, u"#*2.590"_s},
        {u"Cubic centimetres to cubic inches"_s, u" in\u00b3"_s, u"#/16.39"_s},
        {u"Cubic metres to cubic feet"_s, u" ft\u00b3"_s, u"#/0.0283"_s},
        {u"Cubic metres to cubic yards"_s, u" yd\u00b3"_s, u"#/0.76"_s},
        {u"Litres to gallons (imperial, British)"_s, u" gal"_s, u"#/4.546"_s},
        {u"Litres to gallons (American)"_s, u" gal (us)"_s, u"#/3.785"_s},
        {u"Cubic inches to cubic centimetres"_s, u" cm\u00b3"_s, u"#*16.39"_s},
        {u"Cubic feet to cubic metres"_s, u" m\u00b3"_s, u"#*0.0283"_s},
        {u"Cubic yards to cubic metres"_s, u" m\u00b3"_s, u"#*0.76"_s},
        {u"Gallons (imperial, British) to litres"_s, u"l"_s, u"#*4.546"_s},
        {u"Gallons (American) to litres"_s, u"l"_s, u"#*3.785"_s},
        {u"Grams to ounces"_s, u" oz"_s, u"#/28.35"_s},
        {u"Kilograms to pounds"_s, u" lb"_s, u"#/0.453"_s},
        {u"Ounces to grams"_s, u"g"_s, u"#*28.35"_s},
        {u"Pounds to kilograms"_s, u"kg"_s, u"#*0.453"_s},
        {u"Celsius to fahrenheit"_s, u"F"_s, u"9/5*#+32"_s},
        {u"Fahrenheit to celsius"_s, u"\u00b0C"_s, u"#-32*0.5555556"_s},
        {u"Kilometres/hour to miles/hour"_s, u"mph"_s, u"#/80*50"_s},
        {u"Miles/hour to kilometres/hour"_s, u"km/h"_s, u"#/50*80"_s},
    };
    // No formula here is empty, so each one reaches the machine rather than evaluateFormula's
    // empty-formula refusal. For example, "#/2.54" on 10 gives 3.93700…, shown as "3.937 in";
    // units without a leading blank sit directly against the number.
    return kTable;
}

}  // namespace dorvane
