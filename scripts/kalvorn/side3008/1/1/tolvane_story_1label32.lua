local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('最初は誰でもそうだ。俺も、幼い頃はこうし\nて教わった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんにも、そんな頃があったん\nですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと、想像できないです。');","KWA();","EEN('label33');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
