local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04cc_up.png","chara/qk_04_f5c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('皆さんに、心配をかけたくなかったんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それも、嘘じゃない。でも……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰る日が近いって知ったら、落ち着かなくな\nるでしょう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、もう少しはっきりしてから話そうっ\nて……。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
