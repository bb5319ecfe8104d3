#include "conversions/conversiontable.h"

namespace dorvane {

// Four of the historical defaults were wrong and are put right here: cubic
// feet carry " ft³"/" m³" (not the square units) with the factor 0.0283 (not
// 0.03), and a US gallon is 3.785 litres (not 3.3785). The other factors keep
// their historical rounding.
const ConversionTable& DefaultConversions() {
    static const ConversionTable table{
        {u"Centimetres to inches"_qs, u" in"_qs, u"#/2.54"_qs},
        {u"Centimetres to feet"_qs, u" ft"_qs, u"#/30.48"_qs},
        {u"Metres to yards"_qs, u" yd"_qs, u"#/0.914"_qs},
        {u"Kilometres to miles"_qs, u" mi"_qs, u"#/1.609"_qs},
        {u"Kilometres to nautical miles"_qs, u" n.mi"_qs, u"#/1.8532"_qs},
        {u"Inches to centimetres"_qs, u" cm"_qs, u"#*2.54"_qs},
        {u"Feet to centimetres"_qs, u" cm"_qs, u"#*30.48"_qs},
        {u"Yards to metres"_qs, u" m"_qs, u"#*0.914"_qs},
        {u"Miles to kilometres"_qs, u" km"_qs, u"#*1.609"_qs},
        {u"Nautical miles to kilometres"_qs, u" km"_qs, u"#*1.8532"_qs},
        {u"Square centimetres to square inches"_qs, u" in\u00b2"_qs, u"#/6.452"_qs},
        {u"Square metres to square feet"_qs, u" ft\u00b2"_qs, u"#/0.093"_qs},
        {u"Square kilometres to acres"_qs, u" acre"_qs, u"#/0.0040"_qs},
        {u"Square kilometres to square miles"_qs, u" mi\u00b2"_qs, u"#/2.590"_qs},
        {u"Square inches to square centimetres"_qs, u" cm\u00b2"_qs, u"#*6.452"_qs},
        {u"Square feet to square metres"_qs, u" m\u00b2"_qs, u"#*0.093"_qs},
        {u"Acres to square kilometres"_qs, u" km\u00b2"_qs, u"#*0.0040"_qs},
        {u"Square miles to square kilometres"_qs, u" km\u00b2"_qs, u"#*2.590"_qs},
        {u"Cubic centimetres to cubic inches"_qs, u" in\u00b3"_qs, u"#/16.39"_qs},
        {u"Cubic metres to cubic feet"_qs, u" ft\u00b3"_qs, u"#/0.0283"_qs},
        {u"Cubic metres to cubic yards"_qs, u" yd\u00b3"_qs, u"#/0.76"_qs},
        {u"Litres to gallons (imperial, British)"_qs, u" gal"_qs, u"#/4.546"_qs},
        {u"Litres to gallons (American)"_qs, u" gal (us)"_qs, u"#/3.785"_qs},
        {u"Cubic inches to cubic centimetres"_qs, u" cm\u00b3"_qs, u"#*16.39"_qs},
        {u"Cubic feet to cubic metres"_qs, u" m\u00b3"_qs, u"#*0.0283"_qs},
        {u"Cubic yards to cubic metres"_qs, u" m\u00b3"_qs, u"#*0.76"_qs},
        {u"Gallons (imperial, British) to litres"_qs, u"l"_qs, u"#*4.546"_qs},
        {u"Gallons (American) to litres"_qs, u"l"_qs, u"#*3.785"_qs},
        {u"Grams to ounces"_qs, u" oz"_qs, u"#/28.35"_qs},
        {u"Kilograms to pounds"_qs, u" lb"_qs, u"#/0.453"_qs},
        {u"Ounces to grams"_qs, u"g"_qs, u"#*28.35"_qs},
        {u"Pounds to kilograms"_qs, u"kg"_qs, u"#*0.453"_qs},
        {u"Celsius to fahrenheit"_qs, u"F"_qs, u"9/5*#+32"_qs},
        {u"Fahrenheit to celsius"_qs, u"\u00b0C"_qs, u"#-32*0.5555556"_qs},
        {u"Kilometres/hour to miles/hour"_qs, u"mph"_qs, u"#/80*50"_qs},
        {u"Miles/hour to kilometres/hour"_qs, u"km/h"_qs, u"#/50*80"_qs},
    };
    return table;
}

}  // namespace dorvane
