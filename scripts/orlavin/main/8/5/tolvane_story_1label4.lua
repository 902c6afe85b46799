local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('$LASTNAMEの企画、あの編集長が珍しく褒めて\nたな。');","KWA();","EEN('label5');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
