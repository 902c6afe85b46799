local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f5_up.png"],"sounds":["sound/qk_03_07SH_17.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('四百年後の世も、僕らが守る。君が生まれて\nくる、あの街までね。');","KWA();","STO('0');","EEN('label42');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
