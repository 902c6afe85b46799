local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、今日は早く帰ってあげて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんに、何か……？');","KWA();","NAM('オルラヴィン');","MES('セスマイアは、きっと君を待っているから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。');","KWA();","EEN('label10');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
