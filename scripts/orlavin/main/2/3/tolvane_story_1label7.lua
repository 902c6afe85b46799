local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('約束を破ってごめん。でも、君を一人で行か\nせたくなかったんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……見つかったら大騒ぎなんです。だから、\n外には出ないでってお願いしたんですよ。');","KWA();","EEN('label8');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
