local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEと見る桜は、一人で見ていた桜より\nずっときれいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私も、同じことを思ってました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸が、きゅっとなる)');","KWA();","EEN('label8');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
