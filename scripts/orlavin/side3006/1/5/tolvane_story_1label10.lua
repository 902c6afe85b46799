local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そう？\u3000でも、$FIRSTNAMEの鼻の頭が赤くなっ\nているよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……。');","KWA();","NAM('オルラヴィン');","MES('ふふ、かわいい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(からかわれてる……)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
