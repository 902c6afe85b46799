local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('機嫌、相当悪いみたいだぞ。');","KWA();","NAM('男性社員');","MES('$LASTNAMEさん、覚悟しといたほうがいいかも\nな。');","KWA();","EEN('NULL');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
