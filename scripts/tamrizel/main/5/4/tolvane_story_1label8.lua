local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f3c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今日は、大事な日です。茶碗一つに、心を乱\nされませぬよう。');","KWA();","NAM('$OWNER');","NAR('そう言うと、タムリゼルさんは眼鏡を押し上\nげて、ふいと窓のほうを向いた。');","KWA();","EEN('label9');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
