/* Texts of the resource modules the tests build. Read by the resource
 * compiler and by the tests, so each text lives in this one place. UTF-8. */
#ifndef FIELDDEF_TEST_MODULE_TEXTS_H
#define FIELDDEF_TEST_MODULE_TEXTS_H

/* de: a few ids only; the others fall back to the built-in texts. */
#define TEST_DE_TEXT_1 "Nur Felddefinitionen"
#define TEST_DE_TEXT_11 "Die Felddefinitionsdatei '%1' konnte nicht geöffnet werden."
#define TEST_DE_TEXT_16 "Datei erstellen..."
/* de_at: the long code. */
#define TEST_DE_AT_TEXT_1 "Nur Felddefinitionen (Österreich)"
/* es: answers the wrong version; it, no version at all. Never served. */
#define TEST_ES_TEXT_1 "Solo definiciones de campos"
#define TEST_IT_TEXT_1 "Solo definizioni di campi"
/* xx: the pseudo-language that overrides every other. */
#define TEST_XX_TEXT_1 "[Fîéłđ Đéƒîñîţîöñš Öñłý]"

#endif
