#include "platform/io/Json.h"
#include "platform/io/SqlConnection.h"
#include "platform/io/Xml.h"
#include "support/Testing.h"

namespace tendrel {
namespace {

TEST(Xml, AwkwardValuesSurviveWritingAndReading) {
    const XmlElement element{.name = "root",
                             .attributes = {{"id", "\"小明\" />\n&"}},
                             .children = {{.name = "empty"}, {.name = "text", .text = "a />\n<b> & 'c'"}}};
    EXPECT_TRUE(XmlElement::parse(element.toText()) == element);
    EXPECT_THAT(element.toText(), HasText("\n  <empty/>\n"));
}

TEST(Xml, MalformedAndBottomlessDocumentsAreRefused) {
    const QString bottomless = QString("<a>").repeated(100'000) + QString("</a>").repeated(100'000);
    for (const QString& document : QStringList{"", "  ", "text", "<a>", "<a></b>", bottomless})
        EXPECT_FALSE(XmlElement::parse(document)) << qPrintable(document.left(20));
}

TEST(Json, ADocumentSurvivesReadingAndWriting) {
    const QString document = R"({"z":[1,2.5,true,null],"a":"小明 \"/\\\n"})";
    EXPECT_EQ(Json::parse(document)->serialize(), document);
}

TEST(Json, MalformedAndBottomlessDocumentsAreRefused) {
    const QString bottomless = QString(100'000, u'[') + QString(100'000, u']');
    for (const QString& document : QStringList{"", "[1,", "[] x", "1e999", bottomless})
        EXPECT_FALSE(Json::parse(document)) << qPrintable(document.left(20));
}

TEST(Sql, AParameterIsOnlyEverAValue) {
    SqlConnection sql;
    EXPECT_FALSE(sql.query("SELECT 1"));
    ASSERT_TRUE(sql.open(":memory:") && sql.query("CREATE TABLE names (name)"));
    const QString hostile = "小明'); DROP TABLE names; --";

    ASSERT_TRUE(sql.query("INSERT INTO names VALUES (:name)", {{":name", hostile}}));

    EXPECT_EQ(sql.query("SELECT name FROM names")->at(0)["name"].toString(), hostile);
    EXPECT_FALSE(sql.query("SELECT name FROM nowhere"));
    EXPECT_FALSE(sql.query("SELECT :known", {{":unknown", 1}}));
}

} // namespace
} // namespace tendrel
