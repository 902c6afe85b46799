local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……多すぎましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('多すぎます。五人でも、一晩じゃ食べきれま\nせんよ。');","KWA();","NAM('タムリゼル');","MES('……面目ありません。');","KWA();","EEN('label6');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
