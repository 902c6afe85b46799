local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_lg_m.png","chara/qk_03_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('その前に、皆からありがとうって。それと、\n君に渡したいものがあるんだ。');","KWA();","NAM('$OWNER');","NAR('あの人は懐から、小さな布袋を取り出した。');","KWA();","NAM('$OWNER');","NAR('色あせた錦の、お守り袋だった。');","KWA();","EEN('label13');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
