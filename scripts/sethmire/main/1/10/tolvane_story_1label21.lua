local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('名が残るなんて、武人にとってこれ以上の誉\nれはないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('うちの雑誌の特集にも、オルラヴィンさんの\nお名前が載っていました。');","KWA();","EEN('label22');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
