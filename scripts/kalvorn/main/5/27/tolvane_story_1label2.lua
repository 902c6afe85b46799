local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_04ba_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('失礼いたします。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは私たちの様子に一瞬目を見\n開き、すぐに顔を伏せた。');","KWA();","NAM('$OWNER');","NAR('その手には、自分の帳面と、何枚もの紙が握\nられている。');","KWA();","EEN('label3');"] ]]
function story_1100050027()
	setupResource(a)
	startScript(b)
end
story_1100050027()
