local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('でも、企画を考えないと……。');","KWA();","NAM('オルラヴィン');","MES('根を詰めすぎるのは、よくないよ。ほんの一\n杯だけだから。');","KWA();","EEN('label10');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
