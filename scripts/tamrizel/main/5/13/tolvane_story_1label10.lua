local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_04bc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……私は、あなたの進む道を、勝手に決めて\nしまったのやもしれません。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、窓の外を流れていく町の\n明かりに目をやった。');","KWA();","NAM('タムリゼル');","MES('出過ぎた真似であったなら、お詫びいたしま\nす。');","KWA();","EEN('label11');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
