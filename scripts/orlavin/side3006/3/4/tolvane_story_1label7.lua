local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_sup.png","chara/qk_03_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('いつまでも、僕のそばにいてほしい、\n$FIRSTNAME。');","KWA();","NAM('オルラヴィン');","MES('目を閉じて。');","KWA();","NAM('$OWNER');","NAR('夕闇の中で、オルラヴィンさんの顔がゆっく\nりと近づいてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(はい。ずっと、あなたのそばに)');","KWA();","NAM('$OWNER');","NAR('私はそっと、目を閉じた。');","KWA();","EEN('label8');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
