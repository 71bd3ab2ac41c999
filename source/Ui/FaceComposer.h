#pragma once
// A player's face drawn from its kind and the five face-part numbers of its character record:
// one base layer and five part layers of one of two sheet sets. One shared instance, made on
// first use and deleted by the application object's teardown.
#include "Ui/SharedInstance.h"
#include "Ui/UiBackend.h"

#include <array>
#include <cstdint>
#include <memory>

class C_FaceComposer : public C_SharedInstance<C_FaceComposer>
{
public:
    ~C_FaceComposer();

    // Kind 0 draws from "MNU_20_i*.txt", any other kind from "MNU_20_n*.txt".
    void Draw(double x, double y, int kind, const int32_t face[5]);

    // The layers of one set: layer 0 the base, layer k (1-5) face part k - 1.
    using Layers = std::array<std::unique_ptr<C_UiTemplateSprite>, 6>;
    // Makes the six layers of "<prefix><letter><0-5>.txt" ("MNU_20_" and 'i').
    static Layers MakeLayers(const char* prefix, char letter);
    // Shows `face` on the part layers and draws them in the order 0, 3, 2, 5, 4, then layer 1
    // (part 0) two pixels higher.
    static void DrawLayers(Layers& layers, double x, double y, const int32_t face[5]);

private:
    friend class C_SharedInstance<C_FaceComposer>;
    C_FaceComposer();

    Layers setI;
    Layers setN;
};
