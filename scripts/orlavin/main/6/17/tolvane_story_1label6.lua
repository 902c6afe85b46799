local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('お弁当、作っておいたよ。');","KWA();","NAM('オルラヴィン');","MES('今日は、君の好きな卵焼きを多めに入れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あと何回、このお弁当を食べられるんだろ\nう)');","KWA();","EEN('label7');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
