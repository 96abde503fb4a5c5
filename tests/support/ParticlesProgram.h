#pragma once

#include <QByteArray>

// A small program of two Types and four functions, CR LF line ends: Types
// used as a function's result, in locals, in New and in Each.
inline const QByteArray kParticlesProgram =
    "Global ParticleCount% = 0\r\n\r\nType Particles\r\n\tField x#, y#\r\n\tField life%\r\nEnd Type\r\n\r\n"
    "Type Emitters\r\n\tField x#, y#\r\n\tField rate%\r\nEnd Type\r\n\r\n"
    "Function CreateParticle.Particles(x#, y#, life% = 200)\r\n\tLocal p.Particles = New Particles\r\n"
    "\tp\\x = x : p\\y = y\r\n\tp\\life = life\r\n\tParticleCount = ParticleCount + 1\r\n\tReturn p\r\nEnd Function\r\n\r\n"
    "Function UpdateParticles()\r\n\tFor p.Particles = Each Particles\r\n\t\tp\\life = p\\life - 1\r\n"
    "\t\tIf p\\life <= 0 Then Delete p\r\n\tNext\r\nEnd Function\r\n\r\n"
    "Function UpdateEmitters()\r\n\tFor e.Emitters = Each Emitters\r\n\t\tLocal p.Particles = CreateParticle(e\\x, e\\y)\r\n"
    "\tNext\r\nEnd Function\r\n\r\n"
    "Function FreeParticles()\r\n\tFor p.Particles = Each Particles\r\n\t\tDelete p\r\n\tNext\r\nEnd Function\r\n";
