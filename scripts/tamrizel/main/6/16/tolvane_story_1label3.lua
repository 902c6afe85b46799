local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('相手は、町一番の指し手だっていう爺さんで\nさ。');","KWA();","NAM('セスマイア');","MES('俺の飛車で王手をかけて、勝ったと思ったん\nだよ。');","KWA();","NAM('セスマイア');","MES('そしたら爺さん、着物の袖から扇子を出して\nよ、ぱちんと鳴らしたんだ。');","KWA();","NAM('セスマイア');","MES('気づいたら、詰んでたのは俺のほうだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('惜しかったですね。');","KWA();","EEN('label4');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
