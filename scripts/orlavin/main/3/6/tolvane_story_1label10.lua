local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s049_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そう。「ふぁみれす」っていうんだって。');","KWA();","NAM('オルラヴィン');","MES('誰でも入れて、安くて、長く居座っても叱ら\nれない場所なんだよね？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('居座るのは、ほどほどにしてくださいね。');","KWA();","EEN('label11');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
