/*
 * Builds the standard menu under several locales and compares its labels, flattened into one list,
 * with the expected translations. The locale is set before each menu is built, so that the texts
 * are looked up in that language. A helper walks the menu model recursively, which makes the order
 * of the labels part of what is checked.
 */
#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n.h"
#include "menu.h"

namespace {

// The labels of a menu model and, after each submenu's title, its entries.
std::vector<std::string> labels(GMenuModel* model) {
  // Depth first: an item's own label comes before those of its submenu, so "_Edit" is followed by
  // "_Undo". Only submenu links are followed; an item without a label adds nothing itself.
  std::vector<std::string> found;
  for (int i = 0; i < g_menu_model_get_n_items(model); ++i) {
    char* raw = nullptr;
    if (g_menu_model_get_item_attribute(model, i, G_MENU_ATTRIBUTE_LABEL, "s", &raw)) {
      // The "s" format hands over a newly allocated string, which adopt takes so that it is
      // released once copied.
      found.emplace_back(base::adopt(raw).get());
    }
    if (auto submenu = base::adopt(g_menu_model_get_item_link(model, i, G_MENU_LINK_SUBMENU))) {
      for (auto& label : labels(submenu.get())) found.push_back(std::move(label));
    }
  }
  return found;
}

// The menu shows each label in the person's language, from the catalogues the build compiled;
// the application's own name keeps its letters, with a mnemonic.
TEST(StandardMenu, TakesItsLabelsFromTheCatalogueOfTheLocale) {
  bindtextdomain(GETTEXT_PACKAGE, VINTREL_BUILD_LOCALE_DIR);
  bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
  // gettext prefers LANGUAGE to the locale's own language, so a value from the environment would
  // override the rows below.
  g_unsetenv("LANGUAGE");
  struct Case {
    const char* locale;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"C.UTF-8",
       {"v_intrel", "_About Vintrel", "_Keyboard Shortcuts", "_Quit", "_Edit", "_Undo", "_Redo",
        "Cu_t", "_Copy", "_Paste", "Select _All", "_View", "Zoom _In", "Zoom _Out", "_Actual Size",
        "_Window", "_Minimize", "_Close"}},
      {"de_DE.UTF-8",
       {"v_intrel", "_Über Vintrel", "_Tastenkürzel", "_Beenden", "_Bearbeiten", "_Rückgängig",
        "_Wiederholen", "A_usschneiden", "_Kopieren", "_Einfügen", "_Alles auswählen", "_Ansicht",
        "_Vergrößern", "Ver_kleinern", "_Originalgröße", "_Fenster", "_Minimieren", "_Schließen"}},
      {"fr_FR.UTF-8",
       {"v_intrel", "À _propos de Vintrel", "Raccourcis _clavier", "_Quitter", "É_dition",
        "_Annuler", "_Rétablir", "Co_uper", "_Copier", "C_oller", "_Tout sélectionner",
        "_Affichage", "Zoom _avant", "Zoom a_rrière", "_Taille réelle", "Fe_nêtre", "_Réduire",
        "_Fermer"}},
      {"es_ES.UTF-8",
       {"v_intrel", "_Acerca de Vintrel", "_Atajos de teclado", "_Salir", "_Editar", "_Deshacer",
        "_Rehacer", "Cor_tar", "_Copiar", "_Pegar", "_Seleccionar todo", "_Ver", "_Ampliar",
        "_Reducir", "_Tamaño real", "Ve_ntana", "_Minimizar", "_Cerrar"}},
  };
  for (const Case& c : cases) {
    // setlocale returns null for a locale the system lacks; stopping here avoids comparing labels
    // made under the previous row's locale.
    ASSERT_NE(std::setlocale(LC_ALL, c.locale), nullptr) << c.locale << " is not installed";
    const auto menu = shell::standard_menu("vintrel");
    EXPECT_EQ(labels(G_MENU_MODEL(menu.get())), c.labels) << c.locale;
  }
  // The locale belongs to the whole process and would otherwise stay Spanish, from the last row,
  // for whatever runs next.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
