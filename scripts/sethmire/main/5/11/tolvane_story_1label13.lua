local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s024_t3.jpg","chara/qk_03ba_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('からかってなんかいないよ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは窓の外へ目をやると、笑\nみを消した。');","KWA();","NAM('オルラヴィン');","MES('……ただ、タムリゼルが来ないのが、少し気\nになるけれどね。');","KWA();","EEN('label14');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
