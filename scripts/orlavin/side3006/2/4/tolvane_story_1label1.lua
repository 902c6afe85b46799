local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……！');","KWA();","NAM('$OWNER');","NAR('居間のテーブルいっぱいに、色とりどりのお\n菓子が並んでいた。');","KWA();","NAM('$OWNER');","NAR('形のいびつなクッキーに、ふくらみすぎたマ\nフィン、それから黒く焦げたケーキ。');","KWA();","EEN('label2');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
