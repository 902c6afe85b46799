local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('声にならなくて、私はただ、小さくうなずく\nことしかできなかった。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、泣くのはまだ早い。七日ある。');","KWA();","NAM('カルヴォルン');","MES('泣くなら、せめて俺の前で泣け。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
