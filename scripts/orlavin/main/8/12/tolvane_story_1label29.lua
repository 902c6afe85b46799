local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct92.jpg","chara/qk_03ac_sup.png","chara/qk_03_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('行こう。僕らの城へ。');","KWA();","NAM('オルラヴィン');","MES('……ううん。僕らの家へ、だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。……私たちの、家へ。');","KWA();","FOU('0','0','0');","EEN('label30');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
