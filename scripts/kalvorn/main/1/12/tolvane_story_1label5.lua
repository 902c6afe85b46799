local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('恐れるな。何があろうと、俺がそばにいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……さっきまで刀を突きつけてた人の台詞と\nは思えません。');","KWA();","NAM('カルヴォルン');","MES('あれは試しだ。それに、刃は壁に向けただけ\nだろう。');","KWA();","EEN('label6');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
