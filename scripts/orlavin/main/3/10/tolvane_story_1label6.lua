local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('オルラヴィン、貴様は家に残れ。庭の手入れ\nをし、家主の身辺を守るのだ。');","KWA();","EEN('label7');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
