local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('楠は、城の庭にあった大きな木の名前。僕が\n自分で選んだんだよ。');","KWA();","NAM('オルラヴィン');","MES('これで、$FIRSTNAMEさんと同じ場所に立てた気\nがする。');","KWA();","EEN('NULL');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
