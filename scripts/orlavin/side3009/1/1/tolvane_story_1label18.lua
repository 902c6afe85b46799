local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_3090_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、ちょっと目を閉じてごらん。');","KWA();","NAM('オルラヴィン');","MES('風の音と、君の鼓動だけが聞こえる。……こ\nういう時間が、僕は好きなんだ。');","KWA();","STO('0');","EEN('label19');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
