local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……何の騒ぎだ、これは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！\u3000もう、お風呂から出た\nんですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(髪、まだ濡れてる……)');","KWA();","EEN('label8');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
