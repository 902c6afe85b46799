local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……考えておこう。');","KWA();","NAM('カルヴォルン');","MES('だが、あの木はもとから弱っていた。根元に\n虫が入っている。');","KWA();","NAM('カルヴォルン');","MES('放っておけば、嵐で屋根に倒れていたろう。');","KWA();","EEN('label5');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
