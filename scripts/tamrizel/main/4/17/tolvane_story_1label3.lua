local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('本当にすまない。もっと早く気づくべきだっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違います。私の仕事が遅いから、いけないん\nです。');","KWA();","NAM('榊');","MES('そうじゃない。君の原稿は、ちゃんと評判に\nなっていたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、編集長が認めてくれないのは、私の力\nが足りないからで……。');","KWA();","EEN('label4');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
