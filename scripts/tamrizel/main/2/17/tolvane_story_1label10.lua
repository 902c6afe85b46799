local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('寄り道もほどほどになさい。明日の朝、遅れ\nたら承知しないわよ。');","KWA();","EEN('label11');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
