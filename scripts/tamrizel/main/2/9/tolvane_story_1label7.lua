local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……その黄色い巻物は何だ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんが、フライパンの中を興味\n深そうにのぞき込む。');","KWA();","EEN('label8');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
