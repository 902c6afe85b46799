local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん。皆は二階で支度をしているから、今夜\nは二人きりだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(肉じゃがに、甘い卵焼き。それに、あの夜\nに作ってくれた雑炊まで)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人は、全部覚えていてくれたんだ)');","KWA();","EEN('label10');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
