local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('カルヴォルン殿たちが捕まったなら、サイレ\nンはとっくに止んでいるはずだ。');","KWA();","NAM('榊');","MES('まだ鳴っているうちは、逃げおおせている証\n拠さ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そう言われると、少しだけ気持ちが軽くな\nる)');","KWA();","EEN('label3');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
