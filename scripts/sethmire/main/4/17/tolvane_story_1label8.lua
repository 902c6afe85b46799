local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……ここ、前にも来たとこだな。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんはぶらんこに腰を下ろすと、\n力なくうなだれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","NAM('セスマイア');","MES('俺さ、何やってんだろうな。');","KWA();","EEN('label9');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
