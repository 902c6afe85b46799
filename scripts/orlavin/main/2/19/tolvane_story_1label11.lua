local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('一晩、ゆっくり考えてみて。');","KWA();","NAM('榊');","MES('それより$LASTNAMEさん、向こうのほう、何だ\nか騒がしくない？');","KWA();","EEN('NULL');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
