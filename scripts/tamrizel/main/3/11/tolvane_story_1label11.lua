local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('目を開けた時には、十年前の、この町の外れ\nの野原に一人きりでした。');","KWA();","NAM('榊');","MES('同じ雷、同じ刻限。それなのに、なぜ私だけ\n十年の隔たりができたのか。');","KWA();","NAM('榊');","MES('それだけは、今もわかりません。');","KWA();","NAM('$OWNER');","NAR('榊さんは、自分の手のひらを、じっと見つめ\nていた。');","KWA();","EEN('NULL');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
