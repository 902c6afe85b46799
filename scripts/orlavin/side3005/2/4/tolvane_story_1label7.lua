local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('来年も、その次も、一緒に作ろう。今度は、\n僕に渡すチョコをね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(来年も、その次も……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人の隣で、同じ台所に立てますように)');","KWA();","NAM('$OWNER');","NAR('重なった手のぬくもりが、胸の奥まで広がっ\nていった。');","KWA();","EEN('label8');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
