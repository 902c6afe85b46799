local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('会議、頑張ってね。君なら、きっと大丈夫。');","KWA();","EEN('label8');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
