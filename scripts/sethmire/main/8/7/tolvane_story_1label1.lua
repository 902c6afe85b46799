local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('今日も、いい空だね。');","KWA();","NAM('オルラヴィン');","MES('セスマイアが見たら、きっと「すげえ」って\n言うんだろうな。');","KWA();","EEN('label2');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
