local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('動くな。');","KWA();","NAM('$OWNER');","NAR('低い声でそう言うと、カルヴォルンさんは開\nいた扇をそっと宙に差し出した。');","KWA();","NAM('$OWNER');","NAR('ひらり、ひらりと落ちてきた花びらが、扇の\n上に吸い寄せられるように積もっていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……扇で、花びらを受けてるんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(きれい……。まるで手品みたい)');","KWA();","EEN('label2');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
