local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('タムリゼル、もう隠さなくていいんじゃない\nかな。');","KWA();","NAM('オルラヴィン');","MES('このままだと、$FIRSTNAMEが寒さで凍えてしま\nうよ。');","KWA();","NAM('オルラヴィン');","MES('それに、あの音を聞いたら、放っておけない\nからね。');","KWA();","EEN('label6');"] ]]
function story_3300600020002()
	setupResource(a)
	startScript(b)
end
story_3300600020002()
