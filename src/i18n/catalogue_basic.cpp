// The languages that carry only their own window title, and some also the language
// label and the Browse button; every other text falls back to English.
#include "catalogue.hpp"

namespace cobridge {

// Fills three cells of the text table: app_title at position 0, language_label at 2 and
// browse_button at 6. The other 80 keys stay empty for this language.
CatalogueRows rows_sv() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Migreringsverktyg för COBOL till Java v1.1"},
      {"language_label", "Språk:"},
      {"browse_button", "Bläddra..."},
  };
  // The array converts to a span that takes its length from the initialiser, so a new row needs no
  // count changed. It must stay static, because the text table keeps views of these strings for
  // the rest of the run.
  return ROWS;
}

// The v1.1 is written into the title itself, not inserted by code here, so changing it means
// editing every app_title row of every language.
CatalogueRows rows_da() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Migreringsværktøj fra COBOL til Java v1.1"},
      {"language_label", "Sprog:"},
      {"browse_button", "Gennemse..."},
  };
  return ROWS;
}

// The title joins COBOL and Java with an en dash and the next word with a plain hyphen; they are
// different characters, so copy them with care.
CatalogueRows rows_fi() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL–Java-migraatiotyökalu v1.1"},
      {"language_label", "Kieli:"},
      {"browse_button", "Selaa..."},
  };
  return ROWS;
}

// The language label is the same as the Swedish one, yet it has a row of its own: the table keeps
// one column per language and shares nothing between them.
CatalogueRows rows_no() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Migreringsverktøy fra COBOL til Java v1.1"},
      {"language_label", "Språk:"},
      {"browse_button", "Bla gjennom..."},
  };
  return ROWS;
}

// The arrow in this title, as in several others below, is a single non-ASCII character, so
// whatever shows the title needs a font that has it.
CatalogueRows rows_cs() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Nástroj pro migraci COBOL → Java v1.1"},
      {"language_label", "Jazyk:"},
      {"browse_button", "Procházet..."},
  };
  return ROWS;
}

CatalogueRows rows_hu() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL → Java migrációs eszköz v1.1"},
      {"language_label", "Nyelv:"},
      {"browse_button", "Tallózás..."},
  };
  return ROWS;
}

// The colon of the label and the three dots of the button are part of the texts; a translation
// that leaves them out shows without them.
CatalogueRows rows_ro() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Instrument de migrare din COBOL în Java v1.1"},
      {"language_label", "Limbă:"},
      {"browse_button", "Răsfoire..."},
  };
  return ROWS;
}

CatalogueRows rows_el() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Εργαλείο μετάπτωσης από COBOL σε Java v1.1"},
      {"language_label", "Γλώσσα:"},
      {"browse_button", "Αναζήτηση..."},
  };
  return ROWS;
}

// Right-to-left text with Latin words in it. The string is stored in reading order, though an
// editor may show its parts rearranged, so check an edit by the order of the characters and not by
// their place on the screen.
CatalogueRows rows_he() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "כלי הסבה מ-COBOL ל-Java v1.1"},
      {"language_label", "שפה:"},
      {"browse_button", "עיון..."},
  };
  return ROWS;
}

CatalogueRows rows_uk() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Інструмент міграції з COBOL на Java v1.1"},
      {"language_label", "Мова:"},
      {"browse_button", "Огляд..."},
  };
  return ROWS;
}

CatalogueRows rows_bg() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Инструмент за миграция от COBOL към Java v1.1"},
      {"language_label", "Език:"},
      {"browse_button", "Преглед..."},
  };
  return ROWS;
}

// Title and language label match the Serbian rows below, but this language has a button text as
// well.
CatalogueRows rows_hr() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Alat za migraciju COBOL → Java v1.1"},
      {"language_label", "Jezik:"},
      {"browse_button", "Pregledaj..."},
  };
  return ROWS;
}

CatalogueRows rows_sk() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Nástroj na migráciu COBOL → Java v1.1"},
      {"language_label", "Jazyk:"},
      {"browse_button", "Prehľadávať..."},
  };
  return ROWS;
}

// A view's size counts bytes, not letters: in UTF-8 the label here takes 10 bytes, three for each
// of its three letters and one for the colon. Do not cut or pad these texts by size.
CatalogueRows rows_ka() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL-დან Java-ზე მიგრაციის ხელსაწყო v1.1"},
      {"language_label", "ენა:"},
      {"browse_button", "დათვალიერება..."},
  };
  return ROWS;
}

CatalogueRows rows_af() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL-na-Java-migrasiehulpmiddel v1.1"},
      {"language_label", "Taal:"},
      {"browse_button", "Blaai..."},
  };
  return ROWS;
}

CatalogueRows rows_ca() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Eina de migració de COBOL a Java v1.1"},
      {"language_label", "Idioma:"},
      {"browse_button", "Navega..."},
  };
  return ROWS;
}

// Has no browse_button row, as with the two-row languages that follow. Its cell at position 6
// stays empty, and own_text returns no value for that key.
CatalogueRows rows_bn() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL থেকে Java মাইগ্রেশন টুল v1.1"},
      {"language_label", "ভাষা:"},
  };
  return ROWS;
}

CatalogueRows rows_tl() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Tool sa Paglilipat mula COBOL patungong Java v1.1"},
      {"language_label", "Wika:"},
  };
  return ROWS;
}

CatalogueRows rows_sw() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Zana ya Kuhamisha kutoka COBOL hadi Java v1.1"},
      {"language_label", "Lugha:"},
  };
  return ROWS;
}

CatalogueRows rows_sl() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Orodje za selitev COBOL → Java v1.1"},
      {"language_label", "Jezik:"},
  };
  return ROWS;
}

// The button text is not borrowed from the Croatian rows, however close the two are; to give this
// language one, add a browse_button row here.
CatalogueRows rows_sr() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Alat za migraciju COBOL → Java v1.1"},
      {"language_label", "Jezik:"},
  };
  return ROWS;
}

CatalogueRows rows_lt() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL → Java migravimo įrankis v1.1"},
      {"language_label", "Kalba:"},
  };
  return ROWS;
}

CatalogueRows rows_lv() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL → Java migrācijas rīks v1.1"},
      {"language_label", "Valoda:"},
  };
  return ROWS;
}

CatalogueRows rows_et() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL → Java migreerimistööriist v1.1"},
      {"language_label", "Keel:"},
  };
  return ROWS;
}

// Another right-to-left title: the Latin words and the version sit inside the string in reading
// order.
CatalogueRows rows_fa() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "ابزار مهاجرت از COBOL به Java v1.1"},
      {"language_label", "زبان:"},
  };
  return ROWS;
}

CatalogueRows rows_ur() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL سے Java مائیگریشن ٹول v1.1"},
      {"language_label", "زبان:"},
  };
  return ROWS;
}

// The hyphen after Java ties a case ending to the name, so it belongs to the grammar of the title
// and is no separator.
CatalogueRows rows_ta() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL இலிருந்து Java-க்கு இடமாற்றும் கருவி v1.1"},
      {"language_label", "மொழி:"},
  };
  return ROWS;
}

CatalogueRows rows_te() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL నుండి Java మైగ్రేషన్ సాధనం v1.1"},
      {"language_label", "భాష:"},
  };
  return ROWS;
}

CatalogueRows rows_mr() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL ते Java स्थलांतर साधन v1.1"},
      {"language_label", "भाषा:"},
  };
  return ROWS;
}

CatalogueRows rows_am() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "ከCOBOL ወደ Java የማዛወሪያ መሣሪያ v1.1"},
      {"language_label", "ቋንቋ:"},
  };
  return ROWS;
}

// Only the title is translated, so even the language label has no text of its own here. Further
// rows can be added in any order, since each finds its cell by key.
CatalogueRows rows_ms() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Alat Migrasi COBOL ke Java v1.1"},
  };
  return ROWS;
}

CatalogueRows rows_gu() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL થી Java માઇગ્રેશન ટૂલ v1.1"},
  };
  return ROWS;
}

CatalogueRows rows_kn() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL ನಿಂದ Java ವಲಸೆ ಸಾಧನ v1.1"},
  };
  return ROWS;
}

CatalogueRows rows_ml() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL-ൽ നിന്ന് Java-യിലേക്കുള്ള മൈഗ്രേഷൻ ടൂൾ v1.1"},
  };
  return ROWS;
}

CatalogueRows rows_ne() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL बाट Java माइग्रेसन उपकरण v1.1"},
  };
  return ROWS;
}

// The escape in the title is the zero-width joiner, which makes the letters around it join into
// one cluster. It is invisible when typed directly, so the escape keeps it from being lost
// unnoticed in an edit; without it the word is drawn differently.
CatalogueRows rows_si() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL සිට Java වෙත සංක්\u200dරමණ මෙවලම v1.1"},
  };
  return ROWS;
}

CatalogueRows rows_my() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL မှ Java သို့ ပြောင်းရွှေ့ရေး ကိရိယာ v1.1"},
  };
  return ROWS;
}

// Khmer, like the Lao and Burmese scripts beside it, puts no space between words, so the spaces in
// the title are deliberate breaks around the Latin names and the version.
CatalogueRows rows_km() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "ឧបករណ៍ផ្ទេរពី COBOL ទៅ Java v1.1"},
  };
  return ROWS;
}

CatalogueRows rows_lo() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "ເຄື່ອງມືຍ້າຍຈາກ COBOL ໄປ Java v1.1"},
  };
  return ROWS;
}

// The hyphens attach case endings to COBOL and Java, so the names cannot be swapped for others
// without checking the endings.
CatalogueRows rows_eu() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "COBOL-etik Java-ra migratzeko tresna v1.1"},
  };
  return ROWS;
}

CatalogueRows rows_gl() {
  static constexpr CatalogueRow ROWS[] = {
      {"app_title", "Ferramenta de migración de COBOL a Java v1.1"},
  };
  return ROWS;
}

}  // namespace cobridge
