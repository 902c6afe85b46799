local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f7c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('騒ぎが過ぎます。私は、先に休ませていただ\nきます。');","KWA();","NAM('$OWNER');","NAR('ずぶ濡れのセスマイアさんを残して、タムリ\nゼルさんは戸口へ向かった。');","KWA();","EEN('label12');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
