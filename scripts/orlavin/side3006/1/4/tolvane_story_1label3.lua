local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ついさっきだよ。起こすのが、もったいなく\nてね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('寝顔、見てました……？');","KWA();","NAM('オルラヴィン');","MES('見ていないよ。……少ししか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見てたんじゃないですか！');","KWA();","EEN('label4');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
