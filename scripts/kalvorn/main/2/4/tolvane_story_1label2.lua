local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('箸を置いたオルラヴィンさんが、心配そうに\n眉を寄せる。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME。もしやカルヴォルンから、手荒な\n真似をされたのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ！\u3000手荒というか、その、なんとい\nうか……。');","KWA();","EEN('label3');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
