local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f1c_lg_m.png"],"sounds":["sound/qk_04_04_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('家主殿とお呼びするのは、どうにも他人行儀\nに思えまして。');","KWA();","NAM('$OWNER');","NAR('その声は、どこかくすぐったそうだった。');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
