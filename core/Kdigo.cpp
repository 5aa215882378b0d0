// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Kdigo.h"

int CategorieDebit(double valeurEcrite)
{
    for (int i = 0; i < NombreCategoriesDebit; ++i) {
        if (valeurEcrite >= CategoriesDebit[i].Bas)
            return i;
    }
    return NombreCategoriesDebit - 1;
}

TLectureMesure LireAlbuminurie(const std::string &texte, TUniteAlbuminurie unite, const std::string &separateurDecimal)
{
    // Zero is accepted: an albumin under the assay's limit.
    const TDefinitionUniteAlbuminurie &u = UnitesAlbuminurie[unite];
    return LireMesureBornee(texte, separateurDecimal,
                            {nullptr, 0.0, false, "L'albuminurie ne peut \xC3\xAAtre n\xC3\xA9gative", u.Maximum,
                             MessageAuDela(u.Maximum, u.Libelle)});
}

int CategorieAlbuminurie(double rapport, TUniteAlbuminurie unite)
{
    const TDefinitionUniteAlbuminurie &u = UnitesAlbuminurie[unite];
    if (rapport >= u.BasA3)
        return 2;
    if (rapport >= u.BasA2)
        return 1;
    return 0;
}

std::string LigneRisque(int categorieDebit, int categorieAlbuminurie)
{
    return std::string(CategoriesDebit[categorieDebit].Nom) + ' ' + CategoriesAlbuminurie[categorieAlbuminurie] +
           " : " + LibellesRisque[GrilleRisque[categorieDebit][categorieAlbuminurie]] + " (KDIGO 2024)";
}
