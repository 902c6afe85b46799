local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('どうしました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ。包丁は、こう、軽く持って……。');","KWA();","NAM('$OWNER');","NAR('私が手本を見せると、タムリゼルさんはじっ\nと手元を見つめて、真剣にうなずいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皮は、薄くむくんですよ。');","KWA();","EEN('label5');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
