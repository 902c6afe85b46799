local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('たくしー？\u3000ああ、銭を払えば乗れるってい\nう車か。どれがそうなんだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('屋根に小さな看板が載っている車です……っ\nて、そうじゃなくて！');","KWA();","EEN('label5');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
