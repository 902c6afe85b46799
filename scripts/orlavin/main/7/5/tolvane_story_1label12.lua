local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……うん。雷が落ちる刻に、皆と一緒に発つ\nよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう、ですよね。');","KWA();","EEN('label13');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
