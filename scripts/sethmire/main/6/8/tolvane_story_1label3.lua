local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s028_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('昔から、そうなんだ。寺の裏山で、俺が泣い\nていると、必ず見つけにきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんが、泣いていたんですか？');","KWA();","NAM('榊');","MES('泣き虫だったんだよ、俺のほうが。');","KWA();","NAM('榊');","MES('あいつは、自分が木から落ちたときでさえ、\n俺が泣きやむまで笑ってた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(その笑顔に、榊さんはずっと救われてきた\nんだ)');","KWA();","EEN('label4');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
