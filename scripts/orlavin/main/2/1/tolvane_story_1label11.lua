local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('な、なんでオルラヴィンさんが、私の部屋に\nいるんですか！？');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんはベッドの端にちょこんと\n腰かけて、にこにこと私を見下ろしていた。');","KWA();","NAM('オルラヴィン');","MES('約束しただろう、$FIRSTNAME。一番に君を起こ\nしに行くって。');","KWA();","NAM('オルラヴィン');","MES('でも、あんまり気持ちよさそうに眠っていた\nから、起こすのが惜しくてね。');","KWA();","EEN('label12');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
