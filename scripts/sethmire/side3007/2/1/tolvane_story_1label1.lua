local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_01c_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('皆の者、しばし待て。俺はあの屋台とやらを\n検分してまいる。');","KWA();","NAM('$OWNER');","NAR('その言葉が終わらないうちに、セスマイアさ\nんが勢いよく立ち上がった。');","KWA();","EEN('label2');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
