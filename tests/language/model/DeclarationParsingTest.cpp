/*
 * Tests the declaration readers on one-line documents. BuildFunction reads a Function header into
 * a ClsFunkcija, GetVarTipColor and GetArrayVarTipColor each read one variable or array
 * declaration, and the Skip functions step over one without reading it. Each test tokenizes the
 * line into gTokens, sets i on the declared name, and checks the returned type, the parameters
 * made into locals, where i is left, and the styles written to the editor. Token positions count
 * from one, which is why lineBase is -1.
 */
#include "editor/CurrentView.h"
#include "editor/EditorFixture.h"
#include "editor/SciWrappers.h"
#include "language/keywords/ActiveKeywords.h"
#include "language/keywords/Compiler.h"
#include "language/lexer/Lexer.h"
#include "language/model/DeclarationParsing.h"
#include "vocabulary/StyleNumbers.h"

namespace {

class DeclarationParsing : public EditorTest {
protected:
    // Opens a one-line document and tokenizes its line; i is set on the
    // first token with the text `name`.
    void open(const QByteArray& line, const QString& name) {
        doc = openDocument(line);
        SciEmptyUndoBuffer();  // as a file opens: its keywords may be respelled
        text = QString::fromLatin1(SciGetLineText(0));
        count = TokenizeLine(SciGetLineText(0));
        i = 0;
        // Counting down leaves i on the first identifier with that text, or zero if there is none,
        // which the assertion rejects.
        for (int k = count; k >= 1; --k)
            if (gTokens[k].Text() == name && gTokens[k].Kind == tkIdent)
                i = k;
        ASSERT_GT(i, 0) << name.toStdString();
    }

    // The style of the first character of token k.
    long styleOf(int k) const { return SciGetStyleAt(lineBase + gTokens[k].StartPos); }

    // Returns the index of the first token of that kind at or after `from`, or 0 when there is
    // none; gTokens is indexed from 1.
    int firstTokenOfKind(unsigned char kind, int from = 1) const {
        for (int k = from; k <= count; ++k)
            if (gTokens[k].Kind == kind)
                return k;
        return 0;
    }

    std::unique_ptr<frmDoc> doc;
    QString text;
    int count = 0;
    int i = 0;
    // StartPos counts from 1 while Scintilla positions count from 0, and the line starts at
    // position 0, so adding -1 turns a token position into a document position.
    const int lineBase = -1;
};

// Looks a parameter up by its hashed name; the cast yields null when the entry is not a
// ClsLocalVar.
std::shared_ptr<ClsLocalVar> local(const ClsFunkcija& function, const char* name) {
    return std::dynamic_pointer_cast<ClsLocalVar>(function.Locals->ItemHash(QString::fromLatin1(name)));
}

}

TEST_F(DeclarationParsing, AHeaderWithoutBracketsHasNoParameters) {
    open("Function F", "F");
    ClsFunkcija function;
    // With no bracket after the name there is nothing to read, so the result is 0, the type
    // defaults to integer and no local is made.
    EXPECT_EQ(BuildFunction(function, i, count, lineBase, text), 0);
    EXPECT_EQ(function.Tip, TipInteger);
    EXPECT_EQ(function.VlezNum, 0);
    EXPECT_EQ(function.Locals->Count(), 0);
}

TEST_F(DeclarationParsing, ParametersBecomeLocalsOnTheFunctionsMarker) {
    open("Function F#(x, y.Vec, z$[4])", "F");
    ClsFunkcija function;
    function.Handle = static_cast<int>(SciMarkerAdd(0, 0));
    const int open = firstTokenOfKind('(');
    // The result is one past the position of the opening bracket.
    EXPECT_EQ(BuildFunction(function, i, count, lineBase, text), gTokens[open].StartPos + 1);
    EXPECT_EQ(function.Tip, TipFloat);
    EXPECT_EQ(function.VlezNum, 3);

    const auto x = local(function, "x");
    const auto y = local(function, "y");
    const auto z = local(function, "z");
    ASSERT_TRUE(x && y && z);
    EXPECT_EQ(x->Tip, TipInteger);
    EXPECT_EQ(y->Tip, TipCustom);
    EXPECT_EQ(y->Tajp, "Vec");
    EXPECT_EQ(z->Tip, TipString);
    EXPECT_TRUE(z->IsBBArray);
    EXPECT_EQ(z->ArraySize(), "[4]");
    for (const auto& parameter : {x, y, z}) {
        EXPECT_EQ(parameter->Handle, function.Handle);
        EXPECT_EQ(parameter->File, "test.bb");
        EXPECT_EQ(parameter->SciWndData, gSciWndData);
    }
    const int firstComma = firstTokenOfKind(',');
    EXPECT_EQ(styleOf(firstComma), STYLE_Separator);
    EXPECT_EQ(styleOf(firstTokenOfKind(',', firstComma + 1)), STYLE_Separator);
    // Reading stops with i on the closing bracket.
    EXPECT_EQ(gTokens[i].Kind, ')');
}

TEST_F(DeclarationParsing, ACustomResultTypeAndOddParameterLists) {
    open("Function F.Vec()", "F");
    ClsFunkcija custom;
    // The '(' is the 15th character of the line, so its StartPos is 15 and the result is 16.
    EXPECT_EQ(BuildFunction(custom, i, count, lineBase, text), 16);
    EXPECT_EQ(custom.Tip, TipCustom);
    EXPECT_EQ(custom.Tajp, "Vec");
    EXPECT_EQ(custom.VlezNum, 0);

    // A default value does not end the list: b is still read, and the initialiser is styled as an
    // operator and a number.
    open("Function F(a = 1, b)", "F");
    ClsFunkcija initialised;
    BuildFunction(initialised, i, count, lineBase, text);
    EXPECT_EQ(initialised.VlezNum, 2);
    EXPECT_TRUE(local(initialised, "b"));
    EXPECT_EQ(styleOf(firstTokenOfKind('=')), STYLE_Operator);
    EXPECT_EQ(styleOf(firstTokenOfKind(tkNumber)), STYLE_Number);

    // A trailing comma counts as no parameter and leaves i on the comma.
    open("Function F(a, )", "F");
    ClsFunkcija trailing;
    BuildFunction(trailing, i, count, lineBase, text);
    EXPECT_EQ(trailing.VlezNum, 1);
    EXPECT_EQ(styleOf(firstTokenOfKind(',')), STYLE_Separator);
    EXPECT_EQ(gTokens[i].Kind, ',');

    // A dot with no type name after it makes BuildFunction give up with 0 and keep the Tip it was
    // given.
    open("Function F.(a)", "F");
    ClsFunkcija dotted;
    dotted.Tip = TipString;
    EXPECT_EQ(BuildFunction(dotted, i, count, lineBase, text), 0);
    EXPECT_EQ(dotted.Tip, TipString);
}

TEST_F(DeclarationParsing, VariablesAndArraysReadAsFarAsTheyGo) {
    QString typeName;
    int bracket = 0;
    bool hasBrackets = true;

    // hasBrackets starts true so the call must clear it; a bare dot yields TipNone.
    open("Local x.", "x");
    EXPECT_EQ(GetVarTipColor(i, typeName, bracket, hasBrackets, count, lineBase), TipNone);
    EXPECT_FALSE(hasBrackets);

    // An unclosed bracket does not count as brackets: the type stays integer and i stops on the 3
    // inside.
    open("Global g[3", "g");
    EXPECT_EQ(GetVarTipColor(i, typeName, bracket, hasBrackets, count, lineBase), TipInteger);
    EXPECT_FALSE(hasBrackets);
    EXPECT_EQ(gTokens[i].Text(), "3");

    // The type name and the index of the opening bracket come back through the out parameters, and
    // i stops on the comma before the next declaration.
    open("Field pos.Vec[2], n", "pos");
    EXPECT_EQ(GetVarTipColor(i, typeName, bracket, hasBrackets, count, lineBase), TipCustom);
    EXPECT_EQ(typeName, "Vec");
    EXPECT_TRUE(hasBrackets);
    EXPECT_EQ(gTokens[bracket].Kind, '[');
    EXPECT_EQ(gTokens[i].Kind, ',');

    open("Dim m#(10, 20) : x", "m");
    EXPECT_EQ(GetArrayVarTipColor(i, typeName, bracket, hasBrackets, count, lineBase), TipFloat);
    EXPECT_TRUE(hasBrackets);
    EXPECT_EQ(gTokens[bracket].Kind, '(');
    EXPECT_EQ(gTokens[i].Kind, ':');
    EXPECT_EQ(styleOf(firstTokenOfKind(tkNumber)), STYLE_Number);

    // Unlike a variable, an array whose bracket is never closed still reports brackets.
    open("Dim m(10", "m");
    GetArrayVarTipColor(i, typeName, bracket, hasBrackets, count, lineBase);
    EXPECT_TRUE(hasBrackets);
}

TEST_F(DeclarationParsing, InitialisersColourKeywordsInTheirOwnSpelling) {
    // A compiler with one hand-made entry, Abs, is marked loaded so that activation uses this
    // table as it stands.
    ClsCompiler compiler;
    auto abs = std::make_shared<ClsBBFunkcija>();
    abs->Ime = QStringLiteral("Abs");
    compiler.bbFunkcija('A', abs);
    compiler.KeywordsLoaded = true;
    compiler.SetDefaultKeywords();

    open("Global a = abs(-1), b", "a");
    QString typeName;
    int bracket = 0;
    bool hasBrackets = false;
    GetVarTipColor(i, typeName, bracket, hasBrackets, count, lineBase);
    EXPECT_EQ(gTokens[i].Kind, ',');
    // The keyword is respelled as its table entry, Abs, before styling. Position 11 is its first
    // letter, 14 the bracket and 15 the minus sign.
    EXPECT_EQ(SciGetLineText(0), "Global a = Abs(-1), b");
    EXPECT_EQ(SciGetStyleAt(11), STYLE_Keyword);
    EXPECT_EQ(SciGetStyleAt(14), STYLE_Separator);
    EXPECT_EQ(SciGetStyleAt(15), STYLE_Operator);
    // The active set points into the local compiler's tables, so it is reset before that compiler
    // goes out of scope.
    gKeywords = KeywordSet();
}

TEST_F(DeclarationParsing, SkippingWalksADeclarationListInStepWithReading) {
    // Skipping steps over the whole initialiser, including the brackets and the comma inside them,
    // and stops on the comma after it.
    open("Local a% = f(1, 2), b", "a");
    SkipVarDeclaration(i, count);
    EXPECT_EQ(gTokens[i].Kind, ',');
    EXPECT_EQ(gTokens[i - 1].Kind, ')');

    const QByteArray list = "Global a = (1, 2), b.T[3], c$";
    QStringList read, skipped;
    open(list, "a");
    QString typeName;
    int bracket = 0;
    bool hasBrackets = false;
    // Reads each declaration in turn, stepping past the comma between them, until a declaration
    // ends on anything else. The skipping loop below walks the same way, so the two walks can be
    // compared name by name.
    while (true) {
        read << gTokens[i].Text();
        GetVarTipColor(i, typeName, bracket, hasBrackets, count, lineBase);
        if (gTokens[i].Kind != ',')
            break;
        ++i;
    }
    open(list, "a");
    while (true) {
        skipped << gTokens[i].Text();
        SkipVarDeclaration(i, count);
        if (gTokens[i].Kind != ',')
            break;
        ++i;
    }
    EXPECT_EQ(read, QStringList({"a", "b", "c"}));
    EXPECT_EQ(skipped, read);

    open("Dim grid(4, 4), n", "grid");
    SkipArrayDeclaration(i, count);
    EXPECT_EQ(gTokens[i].Kind, ',');
}
