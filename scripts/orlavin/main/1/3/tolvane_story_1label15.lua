local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f8_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、居間で話すのはだめですか？\u3000そのほ\nうが落ち着くと思うんです。');","KWA();","EEN('label16');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
