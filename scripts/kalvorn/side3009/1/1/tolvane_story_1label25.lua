local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('動くな、$FIRSTNAME。せっかく温まったのだ。');","KWA();","NAM('$OWNER');","NAR('身じろぎした私を、あの人の腕がやわらかく\n抱き寄せた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(心臓の音、カルヴォルンさんに聞こえちゃ\nいそう)');","KWA();","EEN('label26');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
