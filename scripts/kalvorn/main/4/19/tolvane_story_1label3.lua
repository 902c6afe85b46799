local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('それにしても、あの方が電話をかけてくるな\nんてね。');","KWA();","NAM('榊');","MES('受話器の向こうで、ずっと怒鳴るみたいな声\nだったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。その様子、目に浮かびます。');","KWA();","NAM('$OWNER');","NAR('笑ったはずなのに、胸の奥のざわめきは、少\nしも消えてくれなかった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040019()
	setupResource(a)
	startScript(b)
end
story_1100040019()
