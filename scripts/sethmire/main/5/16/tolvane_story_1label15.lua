local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……ありがとうございます。ですが、それと\nこれとは別の話です。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは膝の上で、固く拳を握りし\nめた。');","KWA();","EEN('label16');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
