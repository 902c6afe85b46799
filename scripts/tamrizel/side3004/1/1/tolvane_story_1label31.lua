local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f6c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……帰り道で、あなたのお好きな菓子を求め\nましょう。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、すっかり困り顔だ。');","KWA();","NAM('$OWNER');","NAR('結局、私は駅前のたい焼きで機嫌を直してし\nまった。');","KWA();","NAM('$OWNER');","NAR('家に着くまで、タムリゼルさんの耳が赤いま\nまだったことには、気づかないふりをした。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
