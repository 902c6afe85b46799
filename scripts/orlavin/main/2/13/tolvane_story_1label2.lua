local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('あの人は昔から、口より先に眉間にしわが寄\nるんだ。');","KWA();","NAM('オルラヴィン');","MES('でも本当は、誰よりも周りのことを気にかけ\nている。君も、もう気づいているだろう？');","KWA();","EEN('label3');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
