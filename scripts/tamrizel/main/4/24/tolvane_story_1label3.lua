local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_sup.png","chara/qk_04_f4c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('少々、失礼いたします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、ちょっと、タムリゼルさん！？');","KWA();","NAM('タムリゼル');","MES('暴れてはなりません。落ちますよ。');","KWA();","EEN('label4');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
