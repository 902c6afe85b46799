local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('……ああ、やっぱり。皆さん、こちらにいた\nんですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？\u3000皆さんって……。');","KWA();","NAM('榊');","MES('大丈夫ですよ。私は、皆さんの敵じゃありま\nせん。');","KWA();","EEN('label10');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
