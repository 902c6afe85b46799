local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('壁のスイッチを押すと、明かりの下にいたの\nは、真っ青な顔のタムリゼルさんだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……！？');","KWA();","EEN('label5');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
