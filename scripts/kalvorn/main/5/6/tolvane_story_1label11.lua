local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('揺らぎが去るまで、俺はここを動かぬ。');","KWA();","EEN('NULL');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
