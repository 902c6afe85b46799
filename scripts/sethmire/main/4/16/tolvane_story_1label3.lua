local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('次の編集長が来るまで、俺が席を温めとけっ\nてさ。$FIRSTNAMEを守るにも、ちょうどいい。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEは、もう何も心配しなくていい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとう、ございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嬉しい、はずなのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしてこんなに、胸がざわつくんだろう)');","KWA();","EEN('label4');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
