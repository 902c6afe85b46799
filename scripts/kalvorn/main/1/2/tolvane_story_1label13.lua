local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct26.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('字の形が違い、私にはすべては読めませぬ。\nあなたに読んでいただけますか。');","KWA();","NAM('$OWNER');","NAR('目の前に突きつけられたのは、私が働く編集\n部の歴史雑誌だった。');","KWA();","NAM('$OWNER');","NAR('開かれたページには、『嵐の夜に消えた四人\nの家臣』という見出しが大きく載っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これ……榊さんが話してくれた、あの言い\n伝えだ！)');","KWA();","EEN('NULL');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
