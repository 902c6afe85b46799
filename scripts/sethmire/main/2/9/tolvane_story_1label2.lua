local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('小さな瓶に、細い筒がついているね。何に使\nうんだい？');","KWA();","NAM('オルラヴィン');","MES('「$FIRSTNAMEちゃんが買ってくれた」か。妬け\nるなあ。');","KWA();","EEN('label3');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
