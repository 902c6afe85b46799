local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒がしいぞ、貴様ら。……戻ったか、\n$FIRSTNAME。');","KWA();","NAM('$OWNER');","NAR('居間の戸口で、カルヴォルンさんが腕を組ん\nでこちらを見ていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん。ただいま戻りました。');","KWA();","EEN('NULL');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
