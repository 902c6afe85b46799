local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(見張られるのは仕方ないとして、せめて邪\n魔はされたくない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、見ているだけにしてくださいね？');","KWA();","NAM('$OWNER');","NAR('念を押すと、タムリゼルさんは心外だとばか\nりに眉を上げた。');","KWA();","EEN('label12');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
