local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('タムリゼル。貴様、こんな夜更けに何をして\nおる。');","KWA();","NAM('タムリゼル');","MES('……水を、飲みに来ただけです。手が滑りま\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大変、指を切っていませんか？\u3000今、手当て\nを……。');","KWA();","EEN('label6');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
