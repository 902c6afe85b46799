local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('行こうぜ、蓮司。殿もお前も、今度こそ俺た\nちが守る。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()
