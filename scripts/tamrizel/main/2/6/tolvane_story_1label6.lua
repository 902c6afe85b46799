local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('おっ、$FIRSTNAMEちゃん、おかえり！\u3000待ちく\nたびれて、腹がぺこぺこだよ。');","KWA();","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAME。朝から一人で出かける\nなんて、心配したよ。');","KWA();","NAM('$OWNER');","NAR('見れば、セスマイアさんとオルラヴィンさん\nが、テレビの前から手を振っていた。');","KWA();","NAM('$OWNER');","NAR('ゆうべの約束どおり、二人ともちゃんと家の\n中にいてくれたらしい。');","KWA();","EEN('label7');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
