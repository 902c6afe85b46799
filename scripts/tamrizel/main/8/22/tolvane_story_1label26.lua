local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":["sound/qk_04_07SH_18.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('書き方がわからなければ、私がお教えいたし\nます。');","KWA();","NAM('タムリゼル');","MES('昼休みに、ここでお待ちしております。');","KWA();","STO('0');","EEN('label27');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
