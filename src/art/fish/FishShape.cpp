/*
 * Binds the fields of the shape structs to their names in the data, with the limits that some of
 * them must keep. FishSpecies holds these structs as members and registers them under names of its
 * own.
 */
#include "art/fish/FishShape.h"

#include "engine/content/Fields.h"

namespace minnow {

void BodyShape::Describe(Fields<BodyShape>& fields) {
    fields.Data("width", &BodyShape::width).Above(0);
    fields.Data("height", &BodyShape::height).Above(0);
    // The limits leave some body both in front of the peak and behind it.
    fields.Data("peak", &BodyShape::peak).Between(0.05, 0.9);
    fields.Data("nose", &BodyShape::nose).Above(0);
    fields.Data("stalk", &BodyShape::stalk).Above(0);
    fields.Data("taper", &BodyShape::taper).Above(0);
    fields.Data("rings", &BodyShape::rings).Between(3, 64);
}

void MouthShape::Describe(Fields<MouthShape>& fields) {
    fields.Data("depth", &MouthShape::depth).Between(0, 0.9);
    fields.Data("gape", &MouthShape::gape);
    fields.Data("underbite", &MouthShape::underbite);
    fields.Data("teeth", &MouthShape::teeth).Between(0, 64);
    fields.Data("tooth", &MouthShape::tooth);
    // Lips and bill have no lower limit here, and LoftOrnaments treats zero or less as absent.
    fields.Data("lips", &MouthShape::lips);
    fields.Data("snout", &MouthShape::snout);
    fields.Data("bill", &MouthShape::bill);
}

void EyeShape::Describe(Fields<EyeShape>& fields) {
    fields.Data("at", &EyeShape::at).Between(0, 1);
    fields.Data("angle", &EyeShape::angle);
    // The size reaches beyond the eyes: it also sets the thickness of a hammer's bar and how far
    // behind the eyes the horns stand.
    fields.Data("size", &EyeShape::size).Above(0);
    fields.Data("iris", &EyeShape::iris).Above(0);
    fields.Data("lid", &EyeShape::lid);
    fields.Data("slant", &EyeShape::slant);
}

void FinShape::Describe(Fields<FinShape>& fields) {
    fields.Data("at", &FinShape::at).Between(0, 1);
    // FinShape::dorsal() compares with 90 exactly, so a fin at 89.9 does not count as standing on
    // the back.
    fields.Data("angle", &FinShape::angle);
    fields.Data("length", &FinShape::length).Above(0);
    fields.Data("spread", &FinShape::spread);
    fields.Data("root", &FinShape::root);
    fields.Data("sweep", &FinShape::sweep);
    fields.Data("fork", &FinShape::fork);
    fields.Data("scallop", &FinShape::scallop);
    fields.Data("thick", &FinShape::thick).Above(0);
    fields.Data("tail", &FinShape::tail);
    fields.Data("wing", &FinShape::wing);
}

void PatternShape::Describe(Fields<PatternShape>& fields) {
    fields.Data("kind", &PatternShape::kind);
    fields.Data("count", &PatternShape::count);
    fields.Data("from", &PatternShape::from);
    fields.Data("to", &PatternShape::to);
    fields.Data("width", &PatternShape::width);
    fields.Data("zigzag", &PatternShape::zigzag);
}

void ThornRows::Describe(Fields<ThornRows>& fields) {
    // Spikes and crest share this struct, but LoftCrest ignores `rings` and builds a single row.
    // For spikes the two limits multiply, up to 4096 thorns.
    fields.Data("rings", &ThornRows::rings).Between(0, 64);
    fields.Data("count", &ThornRows::count).Between(0, 64);
    fields.Data("from", &ThornRows::from);
    fields.Data("to", &ThornRows::to);
    fields.Data("length", &ThornRows::length);
}

void FishColors::Describe(Fields<FishColors>& fields) {
    fields.Data("back", &FishColors::back).Required();
    fields.Data("flank", &FishColors::flank).Required();
    fields.Data("belly", &FishColors::belly).Required();
    // The one colour that is not marked as required. Among the ornaments, the swollen end of the
    // whip is painted with it.
    fields.Data("mark", &FishColors::mark);
    fields.Data("fin", &FishColors::fin).Required();
    fields.Data("tip", &FishColors::tip).Required();
    fields.Data("iris", &FishColors::iris).Required();
    fields.Data("ink", &FishColors::ink).Required();
}

}  // namespace minnow
