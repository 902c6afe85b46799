local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02d_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ちぇっ。わかってるって。');","KWA();","NAM('セスマイア');","MES('でもよ、タムリゼルのやつ、変わったよな。');","KWA();","NAM('セスマイア');","MES('あの子のことになると、やけにむきになるっ\nていうかさ。');","KWA();","EEN('label5');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
