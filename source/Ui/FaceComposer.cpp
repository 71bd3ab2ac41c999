/*
 * Draws a face by stacking six sprites from one of two sets, both loaded in the constructor. The
 * sprites are reused from face to face, so each draw sets the part animations again first.
 */
#include "Ui/FaceComposer.h"

#include <string>

C_FaceComposer::C_FaceComposer() : setI(MakeLayers("MNU_20_", 'i')), setN(MakeLayers("MNU_20_", 'n')) {}

C_FaceComposer::~C_FaceComposer() = default;

C_FaceComposer::Layers C_FaceComposer::MakeLayers(const char* prefix, char letter)
{
    Layers layers;
    for (int k = 0; k < 6; ++k)
        layers[static_cast<size_t>(k)] = C_UiBackend::Get().MakeTemplateSprite(
            prefix + std::string(1, letter) + std::to_string(k) + ".txt");
    return layers;
}

void C_FaceComposer::DrawLayers(Layers& layers, double x, double y, const int32_t face[5])
{
    // The base layer is left out because it has no face number; face[0] goes to layer 1 and
    // face[4] to layer 5.
    for (int k = 1; k <= 5; ++k)
        layers[static_cast<size_t>(k)]->SetAnimation(static_cast<unsigned>(face[k - 1]));
    layers[0]->Draw(x, y);
    for (int k : {3, 2, 5, 4}) layers[static_cast<size_t>(k)]->Draw(x, y);
    layers[1]->Draw(x, y - 2);
}

void C_FaceComposer::Draw(double x, double y, int kind, const int32_t face[5])
{
    DrawLayers(kind != 0 ? setN : setI, x, y, face);
}
