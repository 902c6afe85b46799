local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('どうしました。顔色が悪いですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、大丈夫です。ちょっと立ちくらみがした\nだけで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(最近、あまり眠れてなかったからかな……)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
