local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_lg_m.png","chara/qk_01_f1a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('雷が、この箱に落ちたのであろう。道は、お\n前のいる場所に開く。');","KWA();","NAM('カルヴォルン');","MES('タムリゼルが初めに申したとおりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、皆さんは……。');","KWA();","NAM('カルヴォルン');","MES('皆は屋上で待っておる。だが、道はここに開\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、まだ……。');","KWA();","NAM('$OWNER');","NAR('暗がりの奥から、かすかに、誰かの呼ぶ声が\n聞こえた気がした。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
