local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f7_up.png"],"sounds":["sound/qk_04_02_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('駅まで二度、様子を見に参りました。三度目\nに出るところでしたよ。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
