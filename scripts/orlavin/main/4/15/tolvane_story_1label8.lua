local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は、どこまでもカルヴォルンについてゆく\nと決めております。');","KWA();","NAM('タムリゼル');","MES('彼が帰るのなら、その道を開くのが私の役目\nです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんのこと、本当に大切にし\nてるんだ)');","KWA();","EEN('label9');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
