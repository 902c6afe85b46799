local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん、これも今日中にね。過去十年\n分の索引作りよ。');","KWA();","EEN('label2');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
