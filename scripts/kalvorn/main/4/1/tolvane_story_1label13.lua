local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今は少し眠れ。寝ずに戦場へ出る者は、真っ\n先に討たれるぞ。');","KWA();","EEN('NULL');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
