local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(手のまめって、これのことだったんだ)');","KWA();","NAM('オルラヴィン');","MES('ずっと世話になりっぱなしだったからね。少\nしでも、恩を返したくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……。');","KWA();","NAM('$OWNER');","NAR('部屋の隅では、タムリゼルさんが腕を組んだ\nまま、黙ってこちらを見ていた。');","KWA();","EEN('NULL');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
