local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s007_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも、記事を書くのは君だよ。僕は、扉を一\nつ開けただけさ。');","KWA();","NAM('オルラヴィン');","MES('タムリゼルなら、きっとそう言うだろう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label5');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
