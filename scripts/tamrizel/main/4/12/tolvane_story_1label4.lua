local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f8_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('それとも、タムリゼルとばっかり話してるほ\nうがいいってのかよお。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そういうわけじゃ……！');","KWA();","NAM('オルラヴィン');","MES('おや、図星かな。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんまで面白がって、助けてく\nれる気配がない。');","KWA();","EEN('label5');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
