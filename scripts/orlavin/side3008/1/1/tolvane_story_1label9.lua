local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今年の願いや、好きな言葉を書くといいよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('好きな言葉……。');","KWA();","NAM('オルラヴィン');","MES('僕はもう決めてあるんだ。でも、書き上がる\nまで内緒。');","KWA();","NAM('$OWNER');","NAR('いたずらっぽく笑って、オルラヴィンさんは\n人差し指を唇に当てた。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEのも、できるまで見ないでおくよ。\n約束だ。');","KWA();","EEN('label10');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
