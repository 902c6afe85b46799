local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s003_t1.jpg","chara/qk_04ac_up.png","chara/qk_04_f20a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('敵の陣は、川向こうに。書物のとおりなら、\n裏門を開ける手はずの者が、今夜動きます。');","KWA();","EEN('label4');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
