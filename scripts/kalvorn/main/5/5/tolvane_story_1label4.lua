local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ea_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……なぜ、首を落とさなかったのです。');","KWA();","NAM('$OWNER');","NAR('短くなった髪を夜風に揺らして、タムリゼル\nさんが顔を上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","EEN('label5');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
