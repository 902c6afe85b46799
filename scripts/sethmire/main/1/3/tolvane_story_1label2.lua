local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('花みたいな、甘い匂いだなあ。ゆうべから、\nずっと気になってたんだよ。');","KWA();","NAM('セスマイア');","MES('戦場じゃ、鼻につくのは汗と泥ばっかりだっ\nたからさ。なんか、ほっとする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('シャンプーだと思います……たぶん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ほっとするって言われても、こっちは心臓\nが破裂しそうなんだけど……！)');","KWA();","EEN('label3');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
