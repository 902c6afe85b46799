local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさんも、俺たちのことを書いた本を\n読んだんじゃないかな。');","KWA();","NAM('榊');","MES('カルヴォルン殿が、行く末を口にするなと命\nじたのも聞いた。');","KWA();","NAM('榊');","MES('だから答え合わせはしない。ただ……俺も、\n自分の最期は知っているんだ。');","KWA();","EEN('label3');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
