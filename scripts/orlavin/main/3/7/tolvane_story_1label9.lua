local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('おはよう。休みの日に呼び出してごめんね。');","KWA();","NAM('榊');","MES('今日は昨夜の続きで、実地演習なんだ。注文\nも支払いも、皆さんにやってもらう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それで、ファミレスだったんですね。');","KWA();","EEN('label10');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
